#pragma once
// The desktop window ("Tavimo", resizable) and its events: pointer, keys, text, wheel, resize
// and rotation (a new screen size), window close. Also the desktop's URL opener, the programs
// it starts, the system description, the screen saver (the screen's sleep), fullscreen and the
// window's bounds.
#include <memory>
#include <utility>

#include "backend/sdl/Desktop.h"
#include "backend/sdl/SdlEventTranslator.h"
#include "engine/Backend.h"

struct SDL_Window;

namespace backend {

class SdlPlatform final : public engine::Platform {
 public:
  // Starts SDL's video and opens the window of `widthPx` x `heightPx` window units, or with 0 x 0
  // of FirstWindowSize of the main display. Null (and an error line) when there is no display.
  static std::unique_ptr<SdlPlatform> Create(int widthPx, int heightPx);
  // The size of a window that nothing has sized yet, in window units, for a display whose usable
  // area (without panels) is `usableWidth` x `usableHeight`: two thirds of it each way, so that
  // it fits a small screen and is no postage stamp on a large one, but at least 640x480 where
  // the display has room for that.
  static std::pair<int, int> FirstWindowSize(int usableWidth, int usableHeight);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  SDL_Window* Window() const { return _window; }

  void PollEvents(engine::Input& input) override;
  engine::Vector2 ScreenSizePx() const override { return _sizePx; }
  float Dpi() const override;
  void SetSleepTimeout(int timeout) override;
  bool OpenUrl(std::string_view url) override;
  engine::Result<void> StartProgram(const std::vector<std::string>& argv) override;
  std::string OperatingSystem() const override { return OperatingSystemDescription(); }
  bool QuitRequested() const override { return _quit; }
  void SetFullscreen(bool on) override;
  bool IsFullscreen() const override;
  std::optional<engine::RectInt> WindowBounds() const override;
  void SetWindowBounds(const engine::RectInt& bounds) override;
  bool TakeScreenLost() override { return std::exchange(_exposed, false); }
  void RaiseWindow() override;

 private:
  explicit SdlPlatform(SDL_Window* window);
  void UpdateGeometry();
  engine::RectInt CurrentBounds() const;

  SDL_Window* _window;
  SdlEventTranslator _translator;
  DesktopOpener _opener;
  ChildProcesses _programs;
  engine::Vector2 _sizePx;
  engine::RectInt _windowedBounds;  // while fullscreen: the bounds to go back to
  bool _quit = false;
  bool _exposed = false;
};

}  // namespace backend
