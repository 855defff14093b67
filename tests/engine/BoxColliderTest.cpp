/*
 * Shoots a ray along z through a box collider of varying scale and checks whether it hits. Each
 * case builds its own world, so no collider is left over from another.
 */
#include <gtest/gtest.h>

#include "engine/BoxCollider.h"
#include "engine/SceneObject.h"
#include "support/NamedCase.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

using testing_support::PrintTo;

struct RayCase {
  const char* name;
  Vector3 scale;  // of the collider's object; the collider is a unit box at the origin
  Vector2 point;  // where the ray along z passes, in world units
  bool hit;
};

class BoxColliderRays : public testing::TestWithParam<RayCase> {};

TEST_P(BoxColliderRays, HitOnlyWhereTheBoxCoversThePoint) {
  TestWorld world;
  SceneObject* object = world.Create("Box");
  object->GetTransform().SetLocalScale(GetParam().scale);
  object->AddComponent<BoxCollider>();
  RaycastHit hit;
  const Vector2 p = GetParam().point;
  // The ray starts in front of the box at z = -10 and points towards it, so only x and y decide
  // the result.
  EXPECT_EQ(Physics::Raycast({{p.x, p.y, -10}, {0, 0, 1}}, hit), GetParam().hit);
}

// At scale 2 the unit box reaches from -1 to 1: 0.9 is inside, 1 lies on the edge and counts as a
// hit, 1.1 misses. A box with no width is not hit even by a ray through its centre.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxColliderRays,
    testing::Values(RayCase{"Inside", {2, 2, 1}, {0.9f, -0.9f}, true}, RayCase{"OnItsEdge", {2, 2, 1}, {1, 0}, true},
                    RayCase{"Outside", {2, 2, 1}, {1.1f, 0}, false},
                    RayCase{"ScaledToNothingAwayFromIt", {0, 0, 1}, {3, 3}, false},
                    RayCase{"ScaledToNothingAtItsCentre", {0, 0, 1}, {0, 0}, false},
                    RayCase{"FlattenedToALine", {0, 2, 1}, {0, 0.5f}, false}),
    testing_support::CaseName());

}  // namespace
