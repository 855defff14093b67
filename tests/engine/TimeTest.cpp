// Frame time: a stalled frame (a slow load, a suspended process) advances scaled time by at most
// a third of a second, so tweens and timed waits never jump ahead; unscaled and real time keep
// the whole gap.
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "support/NamedCase.h"

namespace {

using testing_support::PrintTo;

struct FrameCase {
  const char* name;
  double gapSecs;  // real time since the previous frame
  float timeScale;
  float expectedDeltaSecs;
};

class FrameTime : public testing::TestWithParam<FrameCase> {};

TEST_P(FrameTime, ScaledTimeIsClampedToAThirdOfASecondBeforeTheTimeScale) {
  const FrameCase& c = GetParam();
  engine::TimeState time;
  time.timeScale = c.timeScale;
  time.Advance(10);
  time.Advance(10 + c.gapSecs);
  EXPECT_FLOAT_EQ(time.deltaTime, c.expectedDeltaSecs);
  EXPECT_FLOAT_EQ(time.unscaledDeltaTime, static_cast<float>(c.gapSecs));
  EXPECT_DOUBLE_EQ(time.realtimeSinceStartup, 10 + c.gapSecs);
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameTime,
                         testing::Values(FrameCase{"AnOrdinaryFrame", 1.0 / 60, 1, 1.0f / 60},
                                         FrameCase{"JustUnderTheClamp", 0.3, 1, 0.3f},
                                         FrameCase{"AStalledFrame", 2, 1, 1.0f / 3},
                                         FrameCase{"AStalledFrameAtDoubleSpeed", 2, 2, 2.0f / 3},
                                         FrameCase{"AStalledFrameWhilePaused", 2, 0, 0}),
                         testing_support::CaseName());

}  // namespace
