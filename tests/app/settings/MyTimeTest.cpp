/*
 * Checks the smoothed frame time, first as a plain calculation and then through the running
 * component.
 */
#include <gtest/gtest.h>

#include "app/launch/ProcessState.h"
#include "app/settings/MyTime.h"
#include "engine/Engine.h"
#include "support/TestWorld.h"

using app::MyTime;

namespace {

// The average moves a tenth of the way to the frame time but rises by at most a tenth of itself.
// From 0.02, a frame of 0.039 gives 0.0219, just under the limit, while 0.5 stops at 0.022.
TEST(MyTime, SmoothingMovesTowardTheFrameAndCapsASpikeAtTenPercent) {
  struct Case {
    float average, frame, expected;
  };
  for (const Case& c : {Case{0.02f, 0.03f, 0.021f}, Case{0.02f, 0.5f, 0.022f}, Case{0.02f, 0.01f, 0.019f},
                        Case{0.02f, 0.039f, 0.0219f}}) {
    EXPECT_NEAR(MyTime::Smooth(c.average, c.frame), c.expected, 1e-6f) << c.average << " " << c.frame;
  }
}

TEST(MyTime, TheComponentStartsAtTheFixedStepAndFollowsTheFrameTime) {
  app::ResetProcessState();
  EXPECT_FLOAT_EQ(MyTime::deltaTime(), 0.02f);
  testing_support::TestWorldOptions options;
  options.frameSecs = 0.05;
  testing_support::TestWorld world(options);
  // This must be set before the first step, because Start takes it as the first average.
  world.GetEngine().GetTime().fixedDeltaTime = 0.04f;
  world.Create("clock")->AddComponent<MyTime>();
  world.Step();
  // Start set 0.04, then the first frame (0.05 s) moved it a tenth of the way.
  EXPECT_NEAR(MyTime::deltaTime(), 0.041f, 1e-6f);
  app::ResetProcessState();
}

}  // namespace
