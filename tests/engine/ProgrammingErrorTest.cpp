// Programming errors stop a debug build at the faulty call instead of reading stray memory.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

#ifndef NDEBUG
// Built only without NDEBUG, since the expected deaths come from debug checks.
TEST(ProgrammingErrors, AssertInADebugBuild) {
  // This style runs the test program afresh for each death instead of only forking, which holds up
  // when other threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TestWorld world;
  SceneObject* parent = world.GetEngine().CreateObject("parent");
  parent->CreateChild("only");
  Handle<SceneObject> gone(world.GetEngine().CreateObject("gone"));
  world.GetEngine().Destroy(gone.Get());
  world.Step();
  ASSERT_FALSE(gone);

  EXPECT_DEATH(gone->Name(), "empty or expired Handle");
  EXPECT_DEATH(Handle<SceneObject>()->Name(), "empty or expired Handle");
  // The parent has one child, at index 0, so 1 and -1 are the nearest wrong indices.
  EXPECT_DEATH(parent->Child(1), "child index out of range");
  EXPECT_DEATH(parent->Child(-1), "child index out of range");
  EXPECT_DEATH(world.GetEngine().GetInput().GetTouch(0), "touch index out of range");
}
#endif

}  // namespace
