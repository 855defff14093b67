// The small adapters that follow another object or the screen width, and the object switch.
#include <gtest/gtest.h>

#include "FakeScreen.h"
#include "app/ui/RelativeScale.h"
#include "app/ui/ScrollerFrameResize.h"
#include "app/ui/ShowHideObjects.h"
#include "engine/Log.h"
#include "support/TestWorld.h"

using testing_support::TestWorld;

namespace {

// Half of the master's (2, 4, 1) is (1, 2, 0.5). Without a master the follower keeps its own
// scale.
TEST(RelativeScale, FollowsTheMastersScaleInPercentAndFindsALateMasterInTheNextFrame) {
  TestWorld world;
  auto* master = world.Create("Master");
  master->GetTransform().SetLocalScale({2, 4, 1});
  auto* follower = world.Create("Follower");
  auto* relative = follower->AddComponent<app::RelativeScale>();
  relative->relativeScale = 50;
  world.Step();
  EXPECT_EQ(follower->GetTransform().LocalScale(), engine::Vector3(1, 1, 1));
  // A master set late takes two frames: the scale is unchanged after the first and follows from
  // the second.
  relative->masterObject = master;
  world.Step();
  EXPECT_EQ(follower->GetTransform().LocalScale(), engine::Vector3(1, 1, 1));
  world.Step();
  EXPECT_EQ(follower->GetTransform().LocalScale(), engine::Vector3(1, 2, 0.5f));
}

// The margin is a share of the width and is taken off on both sides: 1000 * (1 - 2 * 0.1) = 800,
// and 1600 on the wider screen. Only x is stretched, y keeps its 3.
TEST(ScrollerFrameResize, StretchesTheTargetToTheScreenWidthLessTheMarginsOnAResize) {
  TestWorld world;
  auto& screen = app_ui_tests::InstallFakeScreen(world.GetEngine(), 1000, 500);
  auto* frame = world.Create("Frame");
  frame->GetTransform().SetLocalScale({1, 3, 1});
  auto* resize = world.Create("Resizer")->AddComponent<app::ScrollerFrameResize>();
  resize->target = frame;
  resize->margineX = 0.1f;
  world.Step();
  EXPECT_FLOAT_EQ(frame->GetTransform().LocalScale().x, 800);
  // Opened after the first frame, so the line found below comes from the resize and not from the
  // start.
  engine::LogCapture log;
  screen.sizePx = {2000, 1000};
  world.Step();
  EXPECT_FLOAT_EQ(frame->GetTransform().LocalScale().x, 1600);
  EXPECT_EQ(frame->GetTransform().LocalScale().y, 3);
  EXPECT_TRUE(log.HasLine("Reize:1600"));
  // A margin above 1 is brought back to 1 in the field itself, within one frame.
  resize->margineX = 1.5f;
  world.Step();
  EXPECT_EQ(resize->margineX, 1);
}

// Both objects begin active. The first frame applies the switch's off state to them, and each
// OnOffObjects message after that inverts the state, logging the new value.
TEST(ShowHideObjects, SwitchesItsObjectsWhenTheSceneStartsAndInvertsOnTheMessage) {
  TestWorld world;
  auto* a = world.Create("A");
  auto* b = world.Create("B");
  auto* switcher = world.Create("Switch")->AddComponent<app::ShowHideObjects>();
  switcher->objectsToOnOff = {a, b};
  engine::LogCapture log;
  world.Step();
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_FALSE(b->ActiveSelf());
  EXPECT_TRUE(log.HasLine("OnOffObjects: False"));
  switcher->Owner().SendMessage("OnOffObjects", &switcher->Owner());
  EXPECT_TRUE(a->ActiveSelf());
  EXPECT_TRUE(b->ActiveSelf());
  EXPECT_TRUE(log.HasLine("OnOffObjects: True"));
}

}  // namespace
