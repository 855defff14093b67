#pragma once
// One star of the exam's result row: a star picture (a sprite of the atlas "UI") that shows
// "star_filled" for an earned star and "star_empty" otherwise. Its appear animation (the object's
// default clip, built with the star) flies it in and calls PlayStarSound as it lands; the row
// plays that clip backwards to take the star away again.
#include <memory>
#include <string_view>

#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace engine {
class AudioClip;
}
namespace toolkit {
class SpriteWidget;
}

namespace app {

class Star : public engine::Component {
 public:
  static constexpr std::string_view SPRITE_FILLED = "star_filled";
  static constexpr std::string_view SPRITE_EMPTY = "star_empty";

  bool isFilled = true;
  engine::Handle<toolkit::SpriteWidget> starImage;  // found among the children at start
  std::shared_ptr<engine::AudioClip> starSoundFilled;
  std::shared_ptr<engine::AudioClip> starSoundEmpty;
  bool playSound = true;

  // The filled or the empty star's sound, when playSound is on.
  void PlayStarSound();

  std::string_view TypeName() const override { return "Star"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void Start() override;
  void Update() override;

 private:
  bool _isFilled = true;  // the state the picture shows
};

}  // namespace app
