/*
 * Tests a component that sets a label's line width from the screen width and fades the label in
 * and out. The fixture fixes a 1280 by 720 screen under a UI root, so widths in UI units are known
 * in advance.
 */
#include "app/ui/MyLabel.h"

#include <gtest/gtest.h>

#include "FakeScreen.h"
#include "engine/Log.h"
#include "support/TestWorld.h"
#include "toolkit/Label.h"
#include "toolkit/UiRoot.h"

using app::MyLabel;
using testing_support::TestWorld;

namespace {

class MyLabelTest : public ::testing::Test {
 protected:
  MyLabelTest() {
    app_ui_tests::InstallFakeScreen(world.GetEngine(), 1280, 720);
    auto* root = world.Create("UiRoot");
    root->AddComponent<toolkit::UiRoot>()->manualHeight = 1080;  // adjustment 1.5
    object = world.Create("Info", root);
  }
  MyLabel* MakeLabel(float lineWidthScreenPercent) {
    // Keeps the label's start back until lineWidthScreenPercent is set, since the tests read the
    // line width without running a frame.
    engine::Engine::BuildScope scope(world.GetEngine());
    label = object->AddComponent<toolkit::Label>();
    auto* myLabel = object->AddComponent<MyLabel>();
    myLabel->lineWidthScreenPercent = lineWidthScreenPercent;
    return myLabel;
  }

  TestWorld world;
  engine::SceneObject* object;
  toolkit::Label* label = nullptr;
};

// The screen is 1280 * 1.5 = 1920 UI units wide, and 0.8 of that is 1536.
TEST_F(MyLabelTest, TakesItsLineWidthFromTheScreenWidthInUiUnits) {
  MakeLabel(0.8f);
  EXPECT_EQ(label->LineWidth(), 1536);
}

// One percent would give about 19 units. Such a small share is ignored and the label keeps its
// line width of 0.
TEST_F(MyLabelTest, ASmallPercentLeavesTheLineWidth) {
  MakeLabel(0.01f);
  EXPECT_EQ(label->LineWidth(), 0);
}

// Fading in is about half done at 0.4 s and complete by 0.9 s. Fading out is quicker: the object
// is still active after 0.1 s and inactive after 0.25 s.
TEST_F(MyLabelTest, ShowingFadesInFromZeroAndHidingDeactivatesAfterTheFade) {
  auto* myLabel = MakeLabel(0);
  myLabel->HideInstant();
  myLabel->ShowHide(true);
  EXPECT_TRUE(object->ActiveSelf());
  EXPECT_EQ(label->Alpha(), 0);
  world.Advance(0.4);
  EXPECT_GT(label->Alpha(), 0.3f);
  EXPECT_LT(label->Alpha(), 0.7f);
  world.Advance(0.5);
  EXPECT_FLOAT_EQ(label->Alpha(), 1);
  myLabel->SetVisible(false);
  world.Advance(0.1);
  EXPECT_TRUE(object->ActiveSelf());
  world.Advance(0.15);
  EXPECT_FALSE(object->ActiveSelf());
}

// No build scope here, so the error is logged during AddComponent and the capture must be open
// before it. The component is still returned, with no text to offer.
TEST_F(MyLabelTest, WithoutALabelCreationFailsWithAMissingComponentError) {
  engine::LogCapture log;
  auto* myLabel = object->AddComponent<MyLabel>();
  EXPECT_TRUE(log.Contains("MyLabel must be attached to a label component"));
  EXPECT_FALSE(myLabel->Text().has_value());
}

}  // namespace
