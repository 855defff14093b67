#pragma once
// The process-wide music mute flag: set while an advertisement covers the screen, so that the
// app's music stands still with its time.
namespace app {

class MyMusic {
 public:
  static bool Mute() { return _mute; }
  static void SetMute(bool mute) { _mute = mute; }

 private:
  static bool _mute;
};

}  // namespace app
