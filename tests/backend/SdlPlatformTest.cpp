#include <SDL.h>
#include <gtest/gtest.h>

#include "backend/sdl/SdlPlatform.h"
#include "engine/Input.h"
#include "support/XDisplay.h"

using engine::Vector2;

// SDL's X11 driver opens D-Bus, which keeps a buffer to the end of the process: that library's
// leak, not ours (the sanitizer build reads these suppressions; other builds ignore them).
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

// A real X server of 1920x1080 px with no window manager: a window switched to fullscreen keeps
// its size there (nothing grants it the display's), while SDL takes it to be as large as the
// display. The screen must be laid out for the size the window really has, or only a part of
// it shows and the gate's keys fall off it.
TEST(SdlPlatform, FullscreenThatNoWindowManagerGrantsIsLaidOutForTheWindowsRealSize) {
  const testing_support::XDisplay display(testing_support::XDisplay::Kind::OwnServer);
  ASSERT_TRUE(display.Available()) << "needs Xvfb";
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
  auto platform = backend::SdlPlatform::Create(640, 480);
  ASSERT_TRUE(platform);
  engine::Input input;
  platform->PollEvents(input);
  EXPECT_EQ(platform->ScreenSizePx(), Vector2(640, 480));

  platform->SetFullscreen(true);
  platform->PollEvents(input);  // the resize that SDL reports for itself
  EXPECT_TRUE(platform->IsFullscreen());
  EXPECT_EQ(platform->ScreenSizePx(), Vector2(640, 480));

  platform->SetFullscreen(false);
  platform->PollEvents(input);
  EXPECT_EQ(platform->ScreenSizePx(), Vector2(640, 480));
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

// The first window of a run on a 3840x2160 screen: two thirds of it, not a third of its width.
TEST(SdlPlatform, AWindowThatNothingSizedTakesTwoThirdsOfTheDisplay) {
  const testing_support::XDisplay display(testing_support::XDisplay::Kind::OwnServer, "3840x2160x24");
  ASSERT_TRUE(display.Available()) << "needs Xvfb";
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
  auto platform = backend::SdlPlatform::Create(0, 0);
  ASSERT_TRUE(platform);
  engine::Input input;
  platform->PollEvents(input);
  EXPECT_EQ(platform->ScreenSizePx(), Vector2(2560, 1440));
  platform.reset();
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace
