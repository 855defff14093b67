#pragma once
// The object templates of the exam's rewards:
//  - a result star: a star picture that drops in from above the screen with a spin, lands with a
//    little bounce and calls Star::PlayStarSound as it lands (its default clip; backwards it
//    flies away again);
//  - a balloon: a picture of the atlas "Balloons" (one colour per sprite), a tap area a little
//    larger than the picture, its own audio source and a burst of confetti with a pop.
// Every object of a template goes on `layer`.
#include "engine/Scene.h"

namespace app {

struct RewardLook {
  static constexpr float STAR_SIZE = 240;  // UI units, at a scale of 1
  static constexpr const char* STAR_FILLED_SOUND = "Common/Sounds/star_filled";
  static constexpr const char* STAR_EMPTY_SOUND = "Common/Sounds/star_empty";
  static constexpr const char* BALLOON_ATLAS = "Balloons";
  static constexpr const char* POP_SOUND = "Common/Sounds/pop";
  static constexpr const char* REWARD_TUNE = "Common/Sounds/reward_tune";
};

engine::ObjectTemplate MakeStarTemplate(int layer);
engine::ObjectTemplate MakeBalloonTemplate(int layer);

}  // namespace app
