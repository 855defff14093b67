/*
 * Carries the window's place, size and fullscreen state from run to run through the preference
 * store. Awake applies what is stored, Update polls the lock and the F11 key, and OnDestroy puts
 * the bounds back into the store. Each of the three gives up when the backend has no platform;
 * ApplyFullscreen relies on that, since it uses the pointer unchecked.
 */
#include "app/launch/DesktopWindow.h"

#include <optional>
#include <string>

#include "app/launch/SingleInstance.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"

namespace app {

void DesktopWindow::Awake() {
  engine::PreferenceStore& prefs = GetEngine().Prefs();
  engine::Platform* platform = GetEngine().GetBackend().platform.get();
  if (!platform) return;
  // Width and height decide whether bounds count as stored; a missing x or y alone falls back to
  // 0.
  if (restoreBounds && prefs.HasKey(PREFS_WIDTH) && prefs.HasKey(PREFS_HEIGHT)) {
    platform->SetWindowBounds({prefs.GetInt(PREFS_X, 0), prefs.GetInt(PREFS_Y, 0), prefs.GetInt(PREFS_WIDTH, 0),
                               prefs.GetInt(PREFS_HEIGHT, 0)});
    const engine::Vector2 screen = platform->ScreenSizePx();
    engine::Log::Info("* Window: " + std::to_string(static_cast<int>(screen.x)) + "x" +
                      std::to_string(static_cast<int>(screen.y)) + ", as the last run left it");
  }
  if (startFullscreen || prefs.GetInt(PREFS_FULLSCREEN, 0) > 0) ApplyFullscreen(true);
}

void DesktopWindow::Update() {
  engine::Platform* platform = GetEngine().GetBackend().platform.get();
  if (!platform) return;
  if (instance && instance->TakeComeToFrontRequest()) {
    platform->RaiseWindow();
    engine::Log::Info("* Another start on this data folder: the window comes to the front");
  }
  if (!GetEngine().GetInput().GetKeyDown(engine::KeyCode::F11)) return;
  // Asks the platform and not the preference, so the toggle is also right when startFullscreen
  // overrode the stored value.
  const bool on = !platform->IsFullscreen();
  ApplyFullscreen(on);
  engine::PreferenceStore& prefs = GetEngine().Prefs();
  prefs.SetInt(PREFS_FULLSCREEN, on ? 1 : 0);
  prefs.Flush();
}

void DesktopWindow::OnDestroy() {
  engine::Platform* platform = GetEngine().GetBackend().platform.get();
  const auto bounds = platform ? platform->WindowBounds() : std::nullopt;
  // Missing or empty bounds leave the last stored ones untouched.
  if (!bounds || bounds->Empty()) return;
  engine::PreferenceStore& prefs = GetEngine().Prefs();
  prefs.SetInt(PREFS_X, bounds->x);
  prefs.SetInt(PREFS_Y, bounds->y);
  prefs.SetInt(PREFS_WIDTH, bounds->width);
  prefs.SetInt(PREFS_HEIGHT, bounds->height);
  // Written by the engine's last flush, which runs while the window goes (a flush here would
  // make the quit wait for the disk).
}

void DesktopWindow::ApplyFullscreen(bool on) {
  GetEngine().GetBackend().platform->SetFullscreen(on);
  engine::Log::Info(std::string("* Fullscreen: ") + (on ? "on" : "off"));
}

}  // namespace app
