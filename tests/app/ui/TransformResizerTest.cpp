/*
 * Tests a component that sets an object's x scale from the screen's width-to-height ratio and
 * leaves y and z alone. The scale runs in a straight line between a smallest and a largest value,
 * over a range of aspect ratios, and stops at both ends. Later changes to the screen size or to a
 * parameter are picked up while frames run.
 */
#include "app/ui/TransformResizer.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "support/NamedCase.h"
#include "support/TestWorld.h"
#include "FakeScreen.h"

using app::TransformResizer;
using testing_support::TestWorld;

namespace {

using testing_support::PrintTo;

// A screen size in pixels and the x scale expected for it with the default parameters.
struct AspectCase {
  const char* name;
  float widthPx, heightPx, expectedScaleX;
};

class TransformResizerTest : public ::testing::TestWithParam<AspectCase> {};

TEST_P(TransformResizerTest, ScalesXByTheScreenShape) {
  TestWorld world;
  const AspectCase& c = GetParam();
  app_ui_tests::InstallFakeScreen(world.GetEngine(), c.widthPx, c.heightPx);
  auto* object = world.Create("Panel");
  object->GetTransform().SetLocalScale({1, 2, 3});
  auto* resizer = object->AddComponent<TransformResizer>();
  resizer->target = world.Create("Target");
  world.Step();
  EXPECT_NEAR(object->GetTransform().LocalScale().x, c.expectedScaleX, 0.01f);
  EXPECT_EQ(object->GetTransform().LocalScale().y, 2);
  EXPECT_EQ(object->GetTransform().LocalScale().z, 3);
}

// The range goes from 4:3 (1.333), which gives 111, to 16:10 (1.6), which gives 222. 1100 / 750 =
// 1.467 lies halfway, so 166.5. The tall phone at 2.22 is beyond the range and stays at 222.
INSTANTIATE_TEST_SUITE_P(Aspects, TransformResizerTest,
                         ::testing::Values(AspectCase{"Tablet4To3", 1024, 768, 111}, AspectCase{"Screen16To10", 1280, 800, 222},
                                           AspectCase{"TallPhone", 2400, 1080, 222}, AspectCase{"Halfway", 1100, 750, 166.5f}),
                         testing_support::CaseName());

// Eight frames are allowed because the size need not be noticed in the very next one. 1280 / 720 =
// 1.78 is above the range, hence 222.
TEST(TransformResizer, FollowsAScreenSizeChangeWithinEightFrames) {
  TestWorld world;
  auto& screen = app_ui_tests::InstallFakeScreen(world.GetEngine(), 1024, 768);
  auto* object = world.Create("Panel");
  object->AddComponent<TransformResizer>()->target = world.Create("Target");
  world.Step();
  screen.sizePx = {1280, 720};
  world.Step(8);
  EXPECT_NEAR(object->GetTransform().LocalScale().x, 222, 0.01f);
}

// At 4:3 the result is exactly minScaleX, so the new value shows up unchanged as 50.
TEST(TransformResizer, ReappliesWhenAParameterChanges) {
  TestWorld world;
  app_ui_tests::InstallFakeScreen(world.GetEngine(), 1024, 768);
  auto* object = world.Create("Panel");
  auto* resizer = object->AddComponent<TransformResizer>();
  resizer->target = world.Create("Target");
  world.Step();
  resizer->minScaleX = 50;
  world.Step();
  EXPECT_NEAR(object->GetTransform().LocalScale().x, 50, 0.01f);
}

// Equal limits leave no range to interpolate over. In both refused cases the error is logged and
// the scale stays at 1.
TEST(TransformResizer, RefusesAMissingTargetOrAnEmptyAspectRange) {
  TestWorld world;
  auto* object = world.Create("Panel");
  auto* resizer = object->AddComponent<TransformResizer>();
  {
    // The capture has its own block so that the second check cannot be met by this first line.
    engine::LogCapture log;
    resizer->ApplyScaleX();
    EXPECT_TRUE(log.HasLine("Invalid arguments for ApplyScaleX()"));
  }
  resizer->target = world.Create("Target");
  resizer->maxScreenAspect = resizer->minScreenAspect;
  engine::LogCapture log;
  resizer->ApplyScaleX();
  EXPECT_TRUE(log.HasLine("Invalid arguments for ApplyScaleX()"));
  EXPECT_EQ(object->GetTransform().LocalScale().x, 1);
}

}  // namespace
