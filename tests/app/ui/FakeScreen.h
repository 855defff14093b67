#pragma once
// A platform stand-in whose screen size and dpi a test sets, for the layout adapters.
#include <memory>
#include <string>

#include "engine/Backend.h"
#include "engine/Engine.h"

namespace app_ui_tests {

class FakeScreenPlatform final : public engine::Platform {
 public:
  engine::Vector2 sizePx{1280, 720};
  float dpi = 160;
  int sleepTimeout = 0;

  void PollEvents(engine::Input&) override {}
  engine::Vector2 ScreenSizePx() const override { return sizePx; }
  float Dpi() const override { return dpi; }
  void SetSleepTimeout(int timeout) override { sleepTimeout = timeout; }
  bool OpenUrl(std::string_view) override { return false; }
  std::string OperatingSystem() const override { return "test"; }
  bool QuitRequested() const override { return false; }
};

// Installs a fake screen into the engine's backend and returns it.
inline FakeScreenPlatform& InstallFakeScreen(engine::Engine& engine, float widthPx, float heightPx, float dpi = 160) {
  auto platform = std::make_unique<FakeScreenPlatform>();
  platform->sizePx = {widthPx, heightPx};
  platform->dpi = dpi;
  FakeScreenPlatform& raw = *platform;
  engine.GetBackend().platform = std::move(platform);
  return raw;
}

}  // namespace app_ui_tests
