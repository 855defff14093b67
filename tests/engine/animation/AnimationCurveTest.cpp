#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/AnimationCurve.h"
#include "support/NamedCase.h"

using engine::AnimationCurve;

namespace {

using testing_support::PrintTo;

struct CurveCase {
  const char* name;
  AnimationCurve curve;
  float timeSecs;
  float expected;
};

class CurveEvaluation : public testing::TestWithParam<CurveCase> {};

TEST_P(CurveEvaluation, GivesTheValueBetweenAndBeyondItsKeys) {
  EXPECT_NEAR(GetParam().curve.Evaluate(GetParam().timeSecs), GetParam().expected, 1e-5f);
}

const AnimationCurve LINE = AnimationCurve::Linear({{0, 0}, {1, 10}, {3, 30}});
const AnimationCurve EASE = AnimationCurve::Smooth({{0, 0}, {1, 1}});
const AnimationCurve RISE = AnimationCurve::Smooth({{0, 0}, {1, 1}, {2, 2}});

INSTANTIATE_TEST_SUITE_P(
    Cases, CurveEvaluation,
    testing::Values(CurveCase{"LinearMidpoint", LINE, 0.5f, 5}, CurveCase{"LinearSecondSpan", LINE, 2, 20},
                    CurveCase{"HoldsBeforeTheFirstKey", LINE, -1, 0}, CurveCase{"HoldsAfterTheLastKey", LINE, 9, 30},
                    CurveCase{"LinearOnAKey", LINE, 1, 10}, CurveCase{"SmoothEndsAreFlat", EASE, 0.25f, 0.15625f},
                    CurveCase{"SmoothMidpoint", EASE, 0.5f, 0.5f},
                    // The middle key of the rise keeps its slope (1); the last key is flat.
                    CurveCase{"SmoothThroughARise", RISE, 1.5f, 1.625f},
                    CurveCase{"EmptyCurveIsZero", AnimationCurve{}, 1, 0}),
    testing_support::CaseName());

TEST(CurveShape, ASmoothCurveDoesNotSwingPastAPeak) {
  const AnimationCurve bump = AnimationCurve::Smooth({{0, 0}, {0.3f, 1}, {1, 0}});
  float highest = 0;
  for (int i = 0; i <= 100; ++i) highest = std::max(highest, bump.Evaluate(i / 100.0f));
  EXPECT_FLOAT_EQ(highest, 1.0f);
}

TEST(CurveShape, KeysStaySortedAndAKeyAtTheSameTimeReplacesTheOldOne) {
  AnimationCurve curve;
  curve.AddKey(1, 10);
  curve.AddKey(0, 0);
  curve.AddKey(1, 20);
  ASSERT_EQ(curve.Keys().size(), 2u);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 10);
  EXPECT_FLOAT_EQ(curve.LastKeyTime(), 1);
}

}  // namespace
