#pragma once
// The scenes of the app by build index, and the one loader that every screen uses to change scene.
// Entering the main menu through SelectLevel is reported to the interstitial scheduler.
#include <cstdint>

namespace app {

class Levels {
 public:
  static constexpr std::int32_t Logo = 0;  // no separate logo scene: the main menu's index
  static constexpr std::int32_t MainMenu = 0;
  static constexpr std::int32_t StudyCards = 1;
  static constexpr std::int32_t Exam = 2;
  static constexpr std::int32_t About = 3;
  static constexpr std::int32_t Settings = 4;
  static constexpr std::int32_t SlideShow = 5;

  // Replaces the current scene with `level` at the end of this frame.
  static void SelectLevel(std::int32_t level);
};

}  // namespace app
