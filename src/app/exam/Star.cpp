/*
 * Changes the star's sprite when isFilled changes and plays the matching sound when the
 * PlayStarSound message arrives.
 */
#include "app/exam/Star.h"

#include <string>

#include "app/content/MyUtils.h"
#include "engine/SceneObject.h"
#include "toolkit/SpriteWidget.h"

namespace app {

const engine::MessageTable* Star::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {engine::Handler<&Star::PlayStarSound>("PlayStarSound")};
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

void Star::Start() { starImage = Owner().GetComponentInChildren<toolkit::SpriteWidget>(true); }

void Star::Update() {
  // Both flags begin as true, so a star that stays filled keeps the sprite it was built with.
  if (isFilled == _isFilled) return;
  _isFilled = isFilled;
  if (starImage) starImage->SetSpriteName(std::string(isFilled ? SPRITE_FILLED : SPRITE_EMPTY));
}

void Star::PlayStarSound() {
  if (!playSound) return;
  // A star without a clip for its state stays silent.
  if (const auto& sound = isFilled ? starSoundFilled : starSoundEmpty) MyUtils::PlaySound(sound);
}

}  // namespace app
