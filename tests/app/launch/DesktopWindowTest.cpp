/*
 * Checks that the desktop window's bounds and fullscreen state survive from one run of the app to
 * the next. Each AppRun is one run on a shared data folder, with a fake platform that keeps the
 * window state; its end is the end of the run. A test changes the state in one run and looks at
 * the platform or the preferences in that run or a following one. The runs must not overlap, so
 * the earlier ones stand in blocks of their own.
 */
#include "app/launch/DesktopWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/Backend.h"
#include "engine/Input.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneObject.h"
#include "support/TestWorld.h"

using app::DesktopWindow;
using testing_support::TempDir;
using testing_support::TestWorld;

namespace {

// A desktop window that keeps what it is told; `hasWindow` false stands for a headless run.
class WindowPlatform final : public engine::Platform {
 public:
  bool hasWindow = true;
  bool fullscreen = false;
  engine::RectInt bounds{100, 80, 1280, 720};

  void PollEvents(engine::Input&) override {}
  engine::Vector2 ScreenSizePx() const override { return {1280, 720}; }
  float Dpi() const override { return 96; }
  void SetSleepTimeout(int) override {}
  bool OpenUrl(std::string_view) override { return false; }
  std::string OperatingSystem() const override { return "test"; }
  bool QuitRequested() const override { return false; }
  void SetFullscreen(bool on) override { fullscreen = on; }
  bool IsFullscreen() const override { return fullscreen; }
  std::optional<engine::RectInt> WindowBounds() const override {
    return hasWindow ? std::optional<engine::RectInt>(bounds) : std::nullopt;
  }
  void SetWindowBounds(const engine::RectInt& b) override {
    // Without a window the call is dropped, in line with WindowBounds, which then returns nothing.
    if (hasWindow) bounds = b;
  }
};

struct AppRun {
  explicit AppRun(const TempDir& data, bool startFullscreen = false, bool restoreBounds = true, bool hasWindow = true)
      : world(testing_support::TestWorldOptions{.dataDir = data.Path()}) {
    auto owned = std::make_unique<WindowPlatform>();
    owned->hasWindow = hasWindow;
    platform = owned.get();
    // The fake platform must be in place before the component is created, because the component
    // restores the window during construction of the run.
    world.GetEngine().GetBackend().platform = std::move(owned);
    engine::Engine::BuildScope scope(world.GetEngine());
    auto* window = world.Create("DesktopWindow")->AddComponent<DesktopWindow>();
    // Set inside the build scope, before the component acts on them: the tests find the window
    // restored without a single step.
    window->startFullscreen = startFullscreen;
    window->restoreBounds = restoreBounds;
  }
  void PressF11() {
    world.GetEngine().GetInput().KeyDown(engine::KeyCode::F11);
    // One step with the key down and one with it up, so that a second call counts as a new press.
    world.Step();
    world.GetEngine().GetInput().KeyUp(engine::KeyCode::F11);
    world.Step();
  }
  engine::PreferenceStore& Prefs() { return world.GetEngine().Prefs(); }

  TestWorld world;
  WindowPlatform* platform;
};

TEST(DesktopWindowTest, TheWindowComesBackWhereItWasAndAsFullAsItWas) {
  TempDir data;
  {
    AppRun first(data);
    first.world.Step();
    EXPECT_FALSE(first.platform->fullscreen);  // nothing stored yet
    first.PressF11();
    EXPECT_TRUE(first.platform->fullscreen);
    // The fallback of -1 tells a missing value from a stored 0.
    EXPECT_EQ(first.Prefs().GetInt(DesktopWindow::PREFS_FULLSCREEN, -1), 1);  // stored at once
    // Moved without telling the component, so the bounds have to be read and stored when the run
    // ends.
    first.platform->bounds = {300, 200, 900, 600};
  }
  AppRun second(data);
  EXPECT_TRUE(second.platform->fullscreen);  // before the first frame
  EXPECT_EQ(second.platform->bounds, (engine::RectInt{300, 200, 900, 600}));
  second.PressF11();
  EXPECT_FALSE(second.platform->fullscreen);
  EXPECT_EQ(second.Prefs().GetInt(DesktopWindow::PREFS_FULLSCREEN, -1), 0);
}

TEST(DesktopWindowTest, TheCommandLineOverridesWhatIsStored) {
  TempDir data;
  { AppRun first(data); }  // stores the bounds 100, 80, 1280 x 720; fullscreen stays unstored
  {
    AppRun fullscreen(data, /*startFullscreen=*/true);
    EXPECT_TRUE(fullscreen.platform->fullscreen);
    EXPECT_FALSE(fullscreen.Prefs().HasKey(DesktopWindow::PREFS_FULLSCREEN));  // for this run only
    // Makes the stored bounds differ from the platform's own 1280 x 720; with equal values the
    // last check would prove nothing.
    fullscreen.platform->bounds = {5, 5, 640, 480};
  }
  AppRun sized(data, false, /*restoreBounds=*/false);
  EXPECT_FALSE(sized.platform->fullscreen);
  EXPECT_EQ(sized.platform->bounds, (engine::RectInt{100, 80, 1280, 720}));  // its own, not the stored 640 x 480
}

TEST(DesktopWindowTest, WithoutAWindowOnlyTheFullscreenChoiceIsStored) {
  TempDir data;
  AppRun headless(data, false, true, /*hasWindow=*/false);
  headless.PressF11();
  EXPECT_TRUE(headless.platform->fullscreen);
  // Ends the component while the run's preferences can still be read, to show that it stores no
  // bounds here.
  headless.world.GetEngine().Destroy(headless.world.GetEngine().Find("DesktopWindow"));
  headless.world.Step();
  EXPECT_EQ(headless.Prefs().GetInt(DesktopWindow::PREFS_FULLSCREEN, -1), 1);
  EXPECT_FALSE(headless.Prefs().HasKey(DesktopWindow::PREFS_WIDTH));
}

}  // namespace
