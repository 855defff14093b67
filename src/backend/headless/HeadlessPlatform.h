#pragma once
// The platform of headless runs: no window and no display. Its screen size is set (and changed
// by scripts); its events are whatever was queued since the last frame; links are not opened
// (other programs are started, as on the desktop); fullscreen is only recorded.
#include <functional>
#include <vector>

#include "backend/sdl/Desktop.h"
#include "engine/Backend.h"

namespace backend {

class HeadlessPlatform final : public engine::Platform {
 public:
  using Event = std::function<void(engine::Input&)>;
  static constexpr float DPI = 96;

  explicit HeadlessPlatform(engine::Vector2 sizePx) : _sizePx(sizePx) {}

  // Delivered to the engine's input at the start of the next frame, in order.
  void Queue(Event event) { _queue.push_back(std::move(event)); }
  void Resize(engine::Vector2 sizePx) { _sizePx = sizePx; }
  void RequestQuit() { _quit = true; }
  int SleepTimeout() const { return _sleepTimeout; }

  void PollEvents(engine::Input& input) override;
  engine::Vector2 ScreenSizePx() const override { return _sizePx; }
  float Dpi() const override { return DPI; }
  void SetSleepTimeout(int timeout) override { _sleepTimeout = timeout; }
  // Nothing is started on a headless run; the engine has logged the link.
  bool OpenUrl(std::string_view) override { return true; }
  engine::Result<void> StartProgram(const std::vector<std::string>& argv) override;
  std::string OperatingSystem() const override;
  bool QuitRequested() const override { return _quit; }
  void SetFullscreen(bool on) override { _fullscreen = on; }
  bool IsFullscreen() const override { return _fullscreen; }

 private:
  engine::Vector2 _sizePx;
  std::vector<Event> _queue;
  ChildProcesses _programs;
  int _sleepTimeout = -2;
  bool _quit = false;
  bool _fullscreen = false;
};

}  // namespace backend
