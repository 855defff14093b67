/*
 * Checks how local and world placement follow from each other along the parent chain, and what
 * reparenting does to placement and activity. The fixture hangs a child at local (1, 0, 0) under a
 * parent at (10, 0, 0) that is turned 90 degrees about z and scaled by 2 in x and y. The tests
 * then move or reattach these objects and compare vectors within a small tolerance, since the
 * rotation brings in rounding.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// A failure is reported at the line in this helper, not at the call.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class Transforms : public testing::Test {
 protected:
  TestWorld world;
  SceneObject* parent = world.Create("Parent");
  SceneObject* child = world.Create("Child", parent);
  void SetUp() override {
    Transform& p = parent->GetTransform();
    p.SetLocalPosition({10, 0, 0});
    p.SetLocalScale({2, 2, 1});
    p.SetLocalEulerAngles({0, 0, 90});
    child->GetTransform().SetLocalPosition({1, 0, 0});
  }
};

TEST_F(Transforms, WorldValuesComeFromTheParentChain) {
  const Transform& c = child->GetTransform();
  ExpectNear(c.Position(), {10, 2, 0});  // turned a quarter, scaled twice
  ExpectNear(c.LossyScale(), {2, 2, 1});
  ExpectNear(c.EulerAngles(), {0, 0, 90});
  ExpectNear(c.InverseTransformPoint(c.TransformPoint({3, 4, 0})), {3, 4, 0});
  // The way back through the parent: (10, 4, 0) less its position is (0, 4, 0), turned back (4, 0,
  // 0), and halved by the scale (2, 0, 0).
  child->GetTransform().SetPosition({10, 4, 0});
  ExpectNear(c.LocalPosition(), {2, 0, 0});
}

TEST_F(Transforms, MovingAParentMovesItsChildren) {
  const unsigned version = child->GetTransform().Version();
  parent->GetTransform().SetLocalPosition({0, 0, 0});
  EXPECT_NE(child->GetTransform().Version(), version);
  // Only the parent's position was reset. Its turn and scale still carry the child's (1, 0, 0) to
  // (0, 2, 0).
  ExpectNear(child->GetTransform().Position(), {0, 2, 0});
}

TEST_F(Transforms, ReparentingKeepsTheWorldPlacementOrTheLocalOne) {
  SceneObject* target = world.Create("Target");
  target->GetTransform().SetLocalPosition({0, 5, 0});

  // With true the world placement stays. The target is neither turned nor scaled, so the child
  // must take over the 90 degrees and the scale of 2 as its own local values.
  child->SetParent(target, true);
  EXPECT_EQ(child->Parent(), target);
  ExpectNear(child->GetTransform().Position(), {10, 2, 0});
  ExpectNear(child->GetTransform().LossyScale(), {2, 2, 1});
  ExpectNear(child->GetTransform().LocalEulerAngles(), {0, 0, 90});

  SceneObject* other = world.Create("Other");
  other->GetTransform().SetLocalPosition({100, 0, 0});
  child->GetTransform().SetLocalPosition({1, 1, 0});
  // With false the local values stay and the world position follows: (1, 1, 0) plus (100, 0, 0) is
  // (101, 1, 0).
  child->SetParent(other, false);
  ExpectNear(child->GetTransform().LocalPosition(), {1, 1, 0});
  ExpectNear(child->GetTransform().Position(), {101, 1, 0});

  // Without the second argument the world placement is kept; keeping the local one would give (1,
  // 1, 0).
  child->SetParent(nullptr);
  EXPECT_EQ(child->Parent(), nullptr);
  ExpectNear(child->GetTransform().Position(), {101, 1, 0});
}

TEST_F(Transforms, AnObjectCannotBecomeAChildOfItsOwnDescendant) {
  // The request is refused and both links stay as they were. Accepting it would close a loop, and
  // a walk up the parents would never end.
  parent->SetParent(child);
  EXPECT_EQ(parent->Parent(), nullptr);
  EXPECT_EQ(child->Parent(), parent);
}

TEST_F(Transforms, ReparentingUnderAnInactiveObjectDeactivatesIt) {
  SceneObject* hidden = world.Create("Hidden");
  hidden->SetActive(false);
  child->SetParent(hidden);
  // The child's own switch is untouched; it is inactive only through its new parent.
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
}

}  // namespace
