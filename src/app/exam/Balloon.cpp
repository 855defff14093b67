/*
 * Sizes, raises and finally removes one balloon, all in units that follow the screen height. Start
 * makes sure a sprite exists and gives it a random picture; Update then re-scales only when the
 * screen or `size` has changed, and moves the balloon while moveAndDie is on. The scale step must
 * come first, because movement uses the `adjust` it stores.
 */
#include "app/exam/Balloon.h"

#include "app/content/MyUtils.h"
#include "app/ui/MissingComponentError.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/UiRoot.h"

namespace app {

namespace {
constexpr float MIN_ADJUSTMENT = 0.1f;
constexpr float REMOVE_ABOVE_SCREEN = 1.1f;  // of the screen height, counted from the bottom
}  // namespace

void Balloon::Start() {
  if (!sprite) sprite = Owner().GetComponentInChildren<toolkit::SpriteWidget>(true);
  if (!sprite) {
    // Disabled before the throw, so a balloon without a picture does not go on running.
    SetEnabled(false);
    throw MissingComponentError("Sprite must not be empty!");
  }
  SetRandomBalloonColor();
}

void Balloon::SetRandomBalloonColor() {
  if (!sprite || !sprite->GetAtlas() || sprite->GetAtlas()->SpriteCount() == 0) return;
  const toolkit::Atlas& atlas = *sprite->GetAtlas();
  sprite->SetSpriteName(atlas.SpriteNames()[static_cast<size_t>(engine::Random::Current().Range(0, atlas.SpriteCount()))]);
}

void Balloon::ShowHide(bool doShow) {
  if (sprite) sprite->Owner().SetActive(doShow);
}

void Balloon::Update() {
  if (!sprite) return;
  sprite->SetDepth(static_cast<int>(size));
  if (changeSprite) {
    SetRandomBalloonColor();
    changeSprite = false;
  }
  engine::Transform& trans = GetTransform();
  const engine::Transform& spriteTrans = sprite->GetTransform();
  const float screenHeight = static_cast<float>(engine::Screen::Height());
  // _balloonSize starts at 0, so the first frame applies any other size.
  if (MyUtils::IsScreenResolutionChanged(screenRes) || size != _balloonSize) {
    _balloonSize = size;
    adjust = toolkit::UiRoot::GetPixelSizeAdjustment(&Owner());
    if (adjust < MIN_ADJUSTMENT) adjust = 1;
    // With adjust 1, height 1000, size 20 and a sprite scale of 100 this gives 2, so the sprite is
    // 200 high.
    const float scale = adjust * screenHeight * size / 100 / spriteTrans.LocalScale().y;
    const engine::Vector3 at = trans.LocalPosition();
    trans.SetLocalScale({scale, scale, 1});
    trans.SetLocalPosition({at.x, at.y, size / -100});
  }
  if (!moveAndDie) return;
  engine::Vector3 at = trans.LocalPosition();
  at.y += engine::Time::DeltaTime() * (speed * screenHeight * adjust / 100);
  trans.SetLocalPosition(at);
  const float a = toolkit::UiRoot::GetPixelSizeAdjustment(&Owner());
  // Positions count from the screen's middle, so half a height is added. At height 1000, a 200
  // high sprite goes once at.y passes 800.
  if (at.y + a * screenHeight * 0.5f - spriteTrans.LocalScale().y * trans.LocalScale().y > a * screenHeight * REMOVE_ABOVE_SCREEN)
    engine::Destroy(&Owner());
}

}  // namespace app
