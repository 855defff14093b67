/*
 * Tests dragging a tile with a finger, from pointer input through the UI camera to the drag
 * component that moves its target. Each test sets the component's options, makes one swipe and
 * then checks the tile's position or leftover momentum, either at once or after letting time pass.
 * The panel's clip rectangle is the limit for the tests that restrict the tile.
 */
#include <gtest/gtest.h>

#include "app/launch/ProcessState.h"
#include "app/study/MyDragObject.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "support/TestWorld.h"
#include "toolkit/Panel.h"
#include "toolkit/TextureWidget.h"
#include "toolkit/UiCamera.h"
#include "toolkit/UiRoot.h"

using namespace engine;
using app::MyDragObject;
using testing_support::TestWorld;

namespace {

// A 200 x 200 tile in a clipping panel of 600 x 400 units, seen by a UI camera on a 1280 x 720
// screen at one unit per pixel; the screen's centre is the world origin.
class DragObjectTest : public ::testing::Test {
 protected:
  void TearDown() override { app::ResetProcessState(); }
  void SetUp() override {
    // The state is process-wide, so it is reset before and after each test to keep one test from
    // affecting the next.
    app::ResetProcessState();
    Engine::BuildScope scope(world.GetEngine());
    SceneObject* root = world.Create("UI Root");
    root->AddComponent<toolkit::UiRoot>()->manualHeight = 720;
    SceneObject* cameraObject = root->CreateChild("Camera");
    cameraObject->AddComponent<Camera>();
    cameraObject->AddComponent<toolkit::UiCamera>();
    SceneObject* panelObject = root->CreateChild("Panel");
    panel = panelObject->AddComponent<toolkit::Panel>();
    panel->clipping = toolkit::Panel::Clipping::HardClip;
    // Reaches from -300 to 300 in x. The tile is 200 wide, so its centre can go to 300 - 100 = 200
    // before its right edge leaves the panel.
    panel->clipRect = {-300, -200, 600, 400};
    tile = panelObject->CreateChild("Tile");
    tile->AddComponent<toolkit::TextureWidget>()->SetSize(200, 200);
    tile->AddComponent<BoxCollider>()->size = {200, 200, 0};
    drag = tile->AddComponent<MyDragObject>();
    drag->target = tile;
  }

  // Presses at the screen's centre, moves `steps` times by `step` pixels, and releases.
  void Swipe(Vector2 step, int steps) {
    Input& input = world.GetEngine().GetInput();
    Vector2 finger{640, 360};
    input.PointerDown(0, finger);
    world.Step();
    for (int i = 0; i < steps; ++i) {
      finger += step;
      input.PointerMove(0, finger);
      world.Step();
    }
    input.PointerUp(0, finger);
    world.Step();
  }
  Vector3 TilePosition() const { return tile->GetTransform().Position(); }

  TestWorld world;
  toolkit::Panel* panel = nullptr;
  SceneObject* tile = nullptr;
  MyDragObject* drag = nullptr;
};

TEST_F(DragObjectTest, TheTargetFollowsTheFingerAndItsScaleLimitsTheAxes) {
  drag->scale = {1, 0, 1};
  // Four moves give 80 in x; the 60 in y are dropped by scale.y = 0.
  Swipe({20, 15}, 4);
  EXPECT_NEAR(TilePosition().x, 80, 1e-3);
  EXPECT_NEAR(TilePosition().y, 0, 1e-3);
  EXPECT_FLOAT_EQ(drag->Momentum().y, 0);
  EXPECT_GT(drag->Momentum().x, 0);
}

TEST_F(DragObjectTest, ReleasedBeyondItsPanelItSpringsBackInside) {
  drag->restrictWithinPanel = true;
  Swipe({60, 0}, 5);  // 300 units: half of it beyond the clip rectangle
  // The release frame may already have pulled the tile back a little from 300, so only "beyond
  // 200" is required here.
  ASSERT_GT(TilePosition().x, 200);
  world.Advance(2);
  EXPECT_NEAR(TilePosition().x, 200, 1);  // its right edge on the panel's
}

TEST_F(DragObjectTest, WithPlainMomentumThePanelStopsItAtItsEdgeAtOnce) {
  drag->restrictWithinPanel = true;
  drag->dragEffect = MyDragObject::DragEffect::Momentum;
  Swipe({60, 0}, 5);
  // No time passes after the swipe: with this effect the tile is already at the limit and has no
  // momentum left to push it out again.
  EXPECT_NEAR(TilePosition().x, 200, 1e-3);
  EXPECT_FLOAT_EQ(drag->Momentum().x, 0);
}

TEST_F(DragObjectTest, WithoutAPanelMomentumDoesNotCarryTheTargetOn) {
  drag->restrictWithinPanel = false;
  tile->SetParent(nullptr);
  Swipe({30, 0}, 4);
  // Taken after the release frame, so the comparison covers only what happens once the finger is
  // gone.
  const float released = TilePosition().x;
  world.Advance(1);
  EXPECT_FLOAT_EQ(TilePosition().x, released);
}

}  // namespace
