/*
 * Checks an object placed in percent of a 1000 x 500 screen, in both directions: the percentages
 * set the position, and a position changed from outside is turned back into percentages. The
 * fixture installs the fake screen before it adds the component, and the tests step the world to
 * let the component react.
 */
#include "app/ui/FullScreenRelativeMove.h"

#include <gtest/gtest.h>

#include "FakeScreen.h"
#include "support/TestWorld.h"

using app::FullScreenRelativeMove;
using testing_support::TestWorld;

namespace {

class FullScreenRelativeMoveTest : public ::testing::Test {
 protected:
  FullScreenRelativeMoveTest() {
    app_ui_tests::InstallFakeScreen(world.GetEngine(), 1000, 500);
    object = world.Create("Mover");
    mover = object->AddComponent<FullScreenRelativeMove>();
    mover->relativePos = {10, -20, 0};
  }
  engine::Vector3 Position() const { return object->GetTransform().LocalPosition(); }

  TestWorld world;
  engine::SceneObject* object;
  FullScreenRelativeMove* mover;
};

TEST_F(FullScreenRelativeMoveTest, PlacesTheObjectInPercentOfTheScreen) {
  world.Step();
  EXPECT_EQ(Position(), engine::Vector3(100, -100, 0));
}

TEST_F(FullScreenRelativeMoveTest, FlipXYSwapsTheAxes) {
  world.Step();
  mover->flipXY = true;
  world.Step();
  // -20 percent now counts along the 1000 px width and 10 percent along the 500 px height.
  EXPECT_EQ(Position(), engine::Vector3(-200, 50, 0));
}

TEST_F(FullScreenRelativeMoveTest, MirrorsAndAddsTheZeroObjectsPosition) {
  auto* zero = world.Create("Zero");
  zero->GetTransform().SetLocalPosition({5, 7, 0});
  mover->zeroObject = zero;
  mover->mirrorHorizontal = true;
  mover->mirrorVertical = true;
  world.Step();
  // Mirroring turns (100, -100) into (-100, 100), and the zero object's (5, 7) is added
  // unmirrored.
  EXPECT_EQ(Position(), engine::Vector3(-95, 107, 0));
  EXPECT_EQ(mover->zeroPoint, engine::Vector3(5, 7, 0));
}

TEST_F(FullScreenRelativeMoveTest, AMovedObjectGivesItsPercentagesBack) {
  world.Step();
  object->GetTransform().SetLocalPosition({250, 50, 0});
  world.Step();
  EXPECT_FLOAT_EQ(mover->relativePos.x, 25);
  EXPECT_FLOAT_EQ(mover->relativePos.y, 10);
  EXPECT_EQ(Position(), engine::Vector3(250, 50, 0));
}

TEST_F(FullScreenRelativeMoveTest, AMovedFlippedObjectStaysPutWhenRecomputed) {
  mover->flipXY = true;
  mover->mirrorVertical = true;
  world.Step();
  object->GetTransform().SetLocalPosition({300, -40, 0});
  world.Step();
  // Places the object from its percentages again, so it stays put only if taking them back undid
  // the swap and the mirroring.
  mover->ForceUpdatePosition();
  world.Step();
  EXPECT_NEAR(Position().x, 300, 1e-3);
  EXPECT_NEAR(Position().y, -40, 1e-3);
}

}  // namespace
