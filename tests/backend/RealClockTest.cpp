#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "backend/sdl/RealClock.h"

namespace {

using backend::RealClock;
using namespace std::chrono_literals;

// A clock of a short frame period whose waits for an input event are recorded (and return at once).
struct Recorded {
  std::vector<RealClock::Duration> waits;
  RealClock clock{1ms, [this](RealClock::Duration timeout) { waits.push_back(timeout); }};
  void Frames(int n, bool drawn) {
    for (int i = 0; i < n; ++i) {
      clock.BeginFrame();
      clock.EndFrame(drawn);
    }
  }
};

// A still screen keeps the full rate for half a second (30 frames), then waits up to 0.1 s for
// input before each frame; a frame that draws brings the full rate back at once.
TEST(RealClock, AStillScreenWaitsForInputBetweenFramesUntilAFrameDrawsAgain) {
  Recorded r;
  r.Frames(30, false);
  EXPECT_TRUE(r.waits.empty());
  r.Frames(3, false);
  ASSERT_EQ(r.waits.size(), 3u);
  for (RealClock::Duration wait : r.waits) EXPECT_LE(wait, 100ms);
  r.Frames(1, true);  // this frame waited before it began, and drew
  r.waits.clear();
  r.Frames(29, false);
  EXPECT_TRUE(r.waits.empty());
  r.Frames(2, false);
  EXPECT_EQ(r.waits.size(), 1u);
}

}  // namespace
