/*
 * A click changes only buttonOn. LateUpdate notices that it differs from _buttonOn, stores it and
 * swaps the sprite, so other code may set buttonOn directly with the same effect. Two changes
 * within one frame cancel out.
 */
#include "app/ui/MyButtonSwitch.h"

#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneObject.h"
#include "toolkit/SpriteWidget.h"

namespace app {

const engine::MessageTable* MyButtonSwitch::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&MyButtonSwitch::OnClick>("OnClick"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

void MyButtonSwitch::Awake() {
  for (auto* sprite : Owner().GetComponentsInChildren<toolkit::SpriteWidget>(true)) {
    if (sprite->GetType() == toolkit::SpriteWidget::Type::Sliced) {
      buttonImage = sprite;
      break;
    }
  }
  // With a key, the stored value replaces the scene's buttonOn.
  if (!playerPrefsKey.empty()) buttonOn = GetEngine().Prefs().GetInt(playerPrefsKey, 1) > 0;
  // Made equal so that the first LateUpdate does not write the loaded state back.
  _buttonOn = buttonOn;
  UpdateSprite();
}

void MyButtonSwitch::LateUpdate() {
  if (buttonOn == _buttonOn) return;
  _buttonOn = buttonOn;
  if (!playerPrefsKey.empty()) {
    auto& prefs = GetEngine().Prefs();
    prefs.SetInt(playerPrefsKey, _buttonOn ? 1 : 0);
    prefs.Flush();
  }
  UpdateSprite();
}

void MyButtonSwitch::UpdateSprite() {
  if (buttonImage) buttonImage->SetSpriteName(_buttonOn ? spriteNameOn : spriteNameOff);
}

}  // namespace app
