// The adapter that follows another object's scale.
#include <gtest/gtest.h>

#include "app/ui/RelativeScale.h"
#include "support/TestWorld.h"

using testing_support::TestWorld;

namespace {

TEST(RelativeScale, FollowsTheMastersScaleInPercentAndFindsALateMasterInTheNextFrame) {
  TestWorld world;
  auto* master = world.Create("Master");
  master->GetTransform().SetLocalScale({2, 4, 1});
  auto* follower = world.Create("Follower");
  auto* relative = follower->AddComponent<app::RelativeScale>();
  relative->relativeScale = 50;
  world.Step();
  EXPECT_EQ(follower->GetTransform().LocalScale(), engine::Vector3(1, 1, 1));
  // The follower has already run a frame without a master, so the late assignment shows only at
  // the second Step from here: the first leaves the scale at 1, the second gives 50 % of (2, 4,
  // 1), which is (1, 2, 0.5).
  relative->masterObject = master;
  world.Step();
  EXPECT_EQ(follower->GetTransform().LocalScale(), engine::Vector3(1, 1, 1));
  world.Step();
  EXPECT_EQ(follower->GetTransform().LocalScale(), engine::Vector3(1, 2, 0.5f));
}

}  // namespace
