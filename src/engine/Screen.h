#pragma once
// Screen facts of the running engine: size in pixels, dots per inch, sleep timeout.
namespace engine {

class Screen {
 public:
  static constexpr int NEVER_SLEEP = -1;
  static constexpr int SYSTEM_SETTING = -2;

  static int Width();
  static int Height();
  static float Dpi();
  static int SleepTimeout();
  static void SetSleepTimeout(int timeout);
};

}  // namespace engine
