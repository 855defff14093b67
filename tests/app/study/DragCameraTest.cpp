/*
 * Tests the two parts that move the study view: the drag camera, which follows drags and is held
 * within the bounds of its content, and the spring, which carries an object to a target over
 * several frames. Releasing the camera outside the row starts a spring on the camera's own object,
 * and the next press stops it. The spring tests use a bare object without a camera, so that
 * timing, arrival and speed limits are seen alone.
 */
#include <gtest/gtest.h>

#include "app/study/MyDraggableCamera.h"
#include "app/study/MySpringPosition.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "support/TestWorld.h"
#include "toolkit/TextureWidget.h"
#include "toolkit/UiRoot.h"

using namespace engine;
using app::MyDraggableCamera;
using app::MySpringPosition;
using testing_support::TestWorld;

namespace {

constexpr float CELL_WIDTH = 1280;  // the test screen is 1280 x 720 and the UI root 720 high

// A row of three screen-sized cells (each a picture under its cell object) seen through a drag camera on a 1280 x 720 screen.
class DragCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::BuildScope scope(world.GetEngine());
    SceneObject* root = world.Create("UI Root");
    root->AddComponent<toolkit::UiRoot>()->manualHeight = 720;
    row = root->CreateChild("Row");
    for (int i = 0; i < 3; ++i) {
      SceneObject* cell = row->CreateChild("Cell" + std::to_string(i));
      cell->GetTransform().SetLocalPosition({CELL_WIDTH * static_cast<float>(i), 0, 0});
      cell->CreateChild("Image")->AddComponent<toolkit::TextureWidget>()->SetSize(CELL_WIDTH, 720);
    }
    cameraObject = root->CreateChild("Camera");
    cameraObject->AddComponent<Camera>();
    camera = cameraObject->AddComponent<MyDraggableCamera>();
    // Set inside the build scope although the component is already added. Without a scope, as in
    // the DragCameraSetup test, AddComponent itself logs the missing root and leaves the camera
    // disabled.
    camera->rootForBounds = row;
  }

  float CameraX() const { return cameraObject->GetTransform().LocalPosition().x; }
  MySpringPosition* Spring() const { return cameraObject->GetComponent<MySpringPosition>(); }
  bool SpringRunning() const { return Spring() && Spring()->Enabled(); }
  // Leaves the camera pressed, so the caller decides when to release. With a root height of 720 on
  // a 720 pixel screen, one pixel of drag is one unit.
  void DragFrames(Vector2 deltaPerFrame, int frames) {
    camera->Press(true);
    for (int i = 0; i < frames; ++i) {
      camera->Drag(deltaPerFrame);
      world.Step();
    }
  }

  TestWorld world;
  SceneObject* row = nullptr;
  SceneObject* cameraObject = nullptr;
  MyDraggableCamera* camera = nullptr;
};

TEST_F(DragCameraTest, AHorizontalOnlyCameraIgnoresVerticalDragsAndBuildsNoVerticalMomentum) {
  camera->scale = {1, 0};
  world.Step();
  // The camera moves against the finger: 5 * 40 = 200 units to the right, while scale.y = 0 drops
  // the vertical part.
  DragFrames({-40, 90}, 5);
  EXPECT_FLOAT_EQ(CameraX(), 200);
  EXPECT_FLOAT_EQ(cameraObject->GetTransform().LocalPosition().y, 0);
  EXPECT_FLOAT_EQ(camera->mMomentum.y, 0);
  // The bound works out at 46.9.
  EXPECT_LT(camera->mMomentum.x, 5 * 40 * 0.67f * 0.35f);  // built up and partly damped
  EXPECT_GT(camera->mMomentum.x, 0);
}

TEST_F(DragCameraTest, ReleasingBeyondTheEndOfTheRowSpringsBackIntoIt) {
  world.Step();
  // 10 * 30 pixels put the view 300 units outside the first cell, and the release has to bring
  // back just that much.
  DragFrames({30, 0}, 10);  // the content follows the finger: the camera leaves the row to the left
  ASSERT_FLOAT_EQ(CameraX(), -300);
  camera->Press(false);
  ASSERT_TRUE(SpringRunning());
  EXPECT_FLOAT_EQ(Spring()->strength, 10);
  world.Advance(3);
  EXPECT_NEAR(CameraX(), 0, 1e-3);
  EXPECT_FALSE(SpringRunning());
}

TEST_F(DragCameraTest, PressingStopsTheSpringAndTheNextReleaseStartsOneFromThere) {
  world.Step();
  DragFrames({30, 0}, 10);
  camera->Press(false);
  world.Step(5);
  // After five frames the spring is still on its way, so the press has a motion to stop. The ten
  // idle frames then show that it does not go on by itself.
  const float whereItStopped = CameraX();
  ASSERT_GT(whereItStopped, -300);
  ASSERT_LT(whereItStopped, 0);
  camera->Press(true);
  EXPECT_FALSE(SpringRunning());
  world.Step(10);
  EXPECT_FLOAT_EQ(CameraX(), whereItStopped);
  camera->Press(false);
  ASSERT_TRUE(SpringRunning());
  EXPECT_NEAR(Spring()->target.x, 0, 1e-3);
}

TEST_F(DragCameraTest, ABoundsRootWithoutChildrenGivesNoOffset) {
  SceneObject* empty = world.Create("Empty");
  camera->rootForBounds = empty;
  // -5000 is far outside the row, so bounds kept from there would give an offset. An empty root
  // has nothing to measure, and the camera stays.
  cameraObject->GetTransform().SetLocalPosition({-5000, 0, 0});
  EXPECT_EQ(camera->CalculateConstrainOffset(), Vector3(0, 0, 0));
  EXPECT_FALSE(camera->ConstrainToBounds(true));
  EXPECT_FLOAT_EQ(CameraX(), -5000);
}

TEST_F(DragCameraTest, ConstrainingToOneCellAlignsTheViewWithItExactly) {
  camera->rootForBounds = row->Child(2);
  // The result tells whether the camera was moved: true for the way from 0 to 2 * 1280 = 2560,
  // then false because view and cell, both 1280 wide, already match.
  EXPECT_TRUE(camera->ConstrainToBounds(true));
  EXPECT_FLOAT_EQ(CameraX(), 2 * CELL_WIDTH);
  EXPECT_FALSE(camera->ConstrainToBounds(true));
}

TEST_F(DragCameraTest, TheContentBoundsAreMeasuredAgainOnlyWhenForced) {
  camera->rootForBounds = row->Child(1);
  camera->ConstrainToBounds(true);
  // The cell moves from 1280 to 2560 after its bounds were measured. For the plain call the camera
  // at 1280 is still in place; only the forced call sees the new position.
  row->Child(1)->GetTransform().SetLocalPosition({2 * CELL_WIDTH, 0, 0});
  EXPECT_FALSE(camera->ConstrainToBounds(true));  // cached bounds
  EXPECT_TRUE(camera->ConstrainToBoundsForce(true));
  EXPECT_FLOAT_EQ(CameraX(), 2 * CELL_WIDTH);
}

TEST(DragCameraSetup, WithoutABoundsRootTheCameraLogsAndStaysDisabled) {
  TestWorld world;
  LogCapture log;
  SceneObject* root = world.Create("Menu");
  SceneObject* object = root->CreateChild("Camera");
  auto* camera = object->AddComponent<MyDraggableCamera>();
  EXPECT_TRUE(log.HasLine("Menu/Camera needs the 'Root For Bounds' parameter to be set"));
  EXPECT_FALSE(camera->Enabled());
  camera->Drag({100, 0});
  EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, 0);
}

// ---- the spring ----

class SpringTest : public ::testing::Test {
 protected:
  MySpringPosition* BeginAt(Vector3 target, float strength = 10) {
    return MySpringPosition::Begin(object, target, strength);
  }
  float X() const { return object->GetTransform().Position().x; }

  TestWorld world;
  SceneObject* object = world.Create("Moving");
};

TEST_F(SpringTest, TheFirstFrameMovesNothingAndArrivalSnapsReportsAndDisables) {
  MySpringPosition* spring = BeginAt({1000, 0, 0});
  spring->ignoreTimeScale = true;
  int finished = 0;
  spring->onFinished = [&](toolkit::SpringPosition&) { ++finished; };
  world.Step();
  EXPECT_FLOAT_EQ(X(), 0);
  world.Advance(3);
  EXPECT_FLOAT_EQ(X(), 1000);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(spring->Enabled());
  EXPECT_FLOAT_EQ(spring->Threshold(), 1);  // 0.1 % of the distance at the start
}

TEST_F(SpringTest, ASpringBegunWhenTheLastOneArrivesRunsToItsOwnTarget) {
  MySpringPosition* spring = BeginAt({1000, 0, 0});
  spring->ignoreTimeScale = true;
  // The callback begins the way back while the first spring is just finishing. The finish must not
  // switch the new spring off, or the object would stay at 1000.
  spring->onFinished = [this](toolkit::SpringPosition&) { BeginAt({0, 0, 0})->ignoreTimeScale = true; };
  world.Advance(6);
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_FALSE(spring->Enabled());
  EXPECT_FLOAT_EQ(spring->Threshold(), 1);  // measured anew for the second way
}

TEST_F(SpringTest, AFrameLongerThanOneSecondCountsAsExactlyOneSecond) {
  auto positionAfterOneFrameOf = [](double frameSecs) {
    testing_support::TestWorldOptions options;
    options.frameSecs = frameSecs;
    TestWorld oneFrame(options);
    SceneObject* o = oneFrame.Create("Moving");
    // Strength 1 keeps the object short of 1000 after one second, so a frame counted as longer
    // would show in the position. Two steps are needed because the first frame moves nothing.
    MySpringPosition* spring = MySpringPosition::Begin(o, {1000, 0, 0}, 1);
    spring->ignoreTimeScale = true;
    oneFrame.Step(2);
    return o->GetTransform().Position().x;
  };
  const float oneSecond = positionAfterOneFrameOf(1.0);
  EXPECT_GT(oneSecond, 0);
  EXPECT_LT(oneSecond, 1000);
  EXPECT_FLOAT_EQ(positionAfterOneFrameOf(5.0), oneSecond);
}

TEST_F(SpringTest, AFixedSpeedLimitHoldsEveryStepToItAllTheWay) {
  MySpringPosition* spring = BeginAt({10, 0, 0});
  spring->worldSpace = spring->ignoreTimeScale = true;
  spring->speedStartLimit = {0.5f, 0};
  world.Step();
  // Ten frames of 0.5 cover 5 of the 10 units. Over that stretch the free spring would go faster,
  // so the limit alone sets each step.
  for (int i = 1; i <= 10; ++i) {
    world.Step();
    EXPECT_NEAR(X(), 0.5f * static_cast<float>(i), 1e-4) << "frame " << i;
  }
}

TEST_F(SpringTest, ARisingLimitStartsSlowAndAcceleratesUntilTheSpringTakesOver) {
  MySpringPosition* spring = BeginAt({1280, 0, 0});
  spring->worldSpace = spring->ignoreTimeScale = true;
  spring->speedStartLimit = {0.1f, 0};
  spring->increaseSpeedTimeSecs = 1;
  world.Step();
  float last = X(), lastStep = 0;
  world.Step();
  const float firstStep = X() - last;
  EXPECT_GT(firstStep, 0.1f);
  EXPECT_LT(firstStep, 5.0f);  // the free spring would go about 200 units
  last = X();
  // The steps must grow while the limit rises; a free spring does the opposite, as its steps
  // shrink with the distance left.
  for (int i = 0; i < 20; ++i) {
    world.Step();
    const float step = X() - last;
    EXPECT_GT(step, lastStep) << "frame " << i;
    lastStep = step;
    last = X();
  }
  world.Advance(3);
  EXPECT_FLOAT_EQ(X(), 1280);
}

TEST_F(SpringTest, ALocalSpringIgnoresTheLimit) {
  MySpringPosition* spring = BeginAt({1000, 0, 0});
  spring->ignoreTimeScale = true;
  // Unlike the two tests above, worldSpace is not set, and the limit has no effect: held to 0.1 a
  // frame, the object could not be past 100 after two steps.
  spring->speedStartLimit = {0.1f, 0};
  world.Step(2);
  EXPECT_GT(X(), 100);
}

}  // namespace
