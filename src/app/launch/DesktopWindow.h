#pragma once
// The desktop window across runs. Before the first frame it takes its stored bounds (unless the
// command line gave a size) and its stored fullscreen state (fullscreen also when the command
// line asks for it); F11 toggles fullscreen and stores the choice at once; when the app ends
// the window's bounds are stored. Lives for the whole run; without a window (headless) the
// fullscreen state is only recorded by the platform and no bounds are stored. A later start on
// the same data folder brings the window to the front.
#include <string_view>

#include "engine/Component.h"

namespace app {

class SingleInstance;

class DesktopWindow : public engine::Component {
 public:
  static constexpr const char* PREFS_FULLSCREEN = "Fullscreen";
  static constexpr const char* PREFS_X = "WindowX";
  static constexpr const char* PREFS_Y = "WindowY";
  static constexpr const char* PREFS_WIDTH = "WindowWidth";
  static constexpr const char* PREFS_HEIGHT = "WindowHeight";

  bool startFullscreen = false;  // fullscreen whatever is stored
  bool restoreBounds = true;     // false when the command line gave the window's size
  SingleInstance* instance = nullptr;  // the data folder's lock, which hears later starts

  std::string_view TypeName() const override { return "DesktopWindow"; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ApplyFullscreen(bool on);
};

}  // namespace app
