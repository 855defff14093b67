/*
 * Runs short text scripts against a headless engine and checks the touches, back keys, exit codes,
 * log lines and frame counts that result. The fixture builds a small scene whose root object
 * carries a logging component, and on each update that component copies the engine's input into
 * vectors owned by the fixture. A test passes a script to Run, which parses it, steps the engine
 * through a new ScriptRunner and returns the exit code. The engine and the vectors live on between
 * calls of Run within one test, while the runner's frame count starts again.
 */
#include <gtest/gtest.h>

#include "backend/headless/HeadlessBackend.h"
#include "backend/headless/ScriptRunner.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/FramePhases.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/TapTarget.h"

using backend::ParseScript;
using backend::ScriptRunner;
using engine::Touch;
using engine::Vector2;

namespace {

struct Seen {
  int frame;
  Touch::Phase phase;
  Vector2 position;
};

void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

// Writes down every touch and back key the engine delivers.
class InputLog : public engine::Component, public engine::BackKeyReceiver {
 public:
  // Borrowed from the fixture, which must set both pointers before the first frame runs, as Update
  // and OnBackKey use them unchecked.
  std::vector<Seen>* touches = nullptr;
  std::vector<int>* backKeys = nullptr;

  int backHeldFrames = 0;

  void OnBackKey() override { backKeys->push_back(engine::Time::FrameCount()); }

 protected:
  void Update() override {
    const engine::Input& input = engine::Input::Current();
    // Counts frames with the key down, while OnBackKey records the press itself, so a long hold
    // gives one entry there and many here.
    if (input.GetKey(engine::KeyCode::Escape)) ++backHeldFrames;
    for (int i = 0; i < input.TouchCount(); ++i)
      touches->push_back({engine::Time::FrameCount(), input.GetTouch(i).phase, input.GetTouch(i).position});
  }
};

// An object placed on screen by its own rules, like a canvas rectangle.
class FixedTapPoint : public engine::Component, public engine::TapTarget {
 public:
  std::optional<Vector2> pointPx;
  std::optional<Vector2> TapPointPx() const override { return pointPx; }
};

// A 200x100 screen; the camera shows 20x10 world units, so one unit is 10 pixels.
class Runner : public ::testing::Test {
 protected:
  void SetUp() override {
    auto made = backend::MakeHeadlessBackend(200, 100);
    ASSERT_TRUE(made);
    // The plain pointer is taken before the backend moves into the engine, so that tests can still
    // reach the platform.
    platform = made->platform;
    engine = std::make_unique<engine::Engine>(std::move(made->backend), engine::EngineConfig{});
    engine::SceneObject* cam = engine->CreateObject("Camera");
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->orthographicSize = 5;
    engine::SceneObject* root = engine->CreateObject("Root");
    engine::SceneObject* target = root->CreateChild("Target");
    target->GetTransform().SetLocalPosition({2, 1, 0});
    // The offset puts the collider's centre at world (3, 1) while the object stays at (2, 1), so a
    // tap on the object's own position would miss the expected point.
    target->AddComponent<engine::BoxCollider>()->center = {1, 0, 0};
    auto* log = root->AddComponent<InputLog>();
    log->touches = &touches;
    log->backKeys = &backKeys;
  }
  // Returns the runner's exit code, or -1 with a recorded failure if the script does not parse;
  // the runner of an earlier call then stays in place.
  int Run(const std::string& script, ScriptRunner::Limits limits = {}) {
    auto parsed = ParseScript(script);
    if (!parsed) {
      ADD_FAILURE() << parsed.error().ToString();
      return -1;
    }
    runner = std::make_unique<ScriptRunner>(*engine, *platform, std::move(limits));
    return runner->Run(*parsed);
  }
  backend::HeadlessPlatform* platform = nullptr;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<ScriptRunner> runner;
  std::vector<Seen> touches;
  std::vector<int> backKeys;
};

TEST_F(Runner, TapsANamedObjectAtItsColliderCentreThroughTheCamera) {
  EXPECT_EQ(Run("tap Root/Target"), ScriptRunner::OK);
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[0].phase, Touch::Phase::Began);
  // From the screen's middle (100, 50), 3 units right and 1 up at 10 pixels each give (130, 60),
  // with y counted from the bottom.
  ExpectNear(touches[0].position, {130, 60});  // world (3, 1)
  EXPECT_EQ(touches[1].phase, Touch::Phase::Ended);
  EXPECT_EQ(touches[1].frame, touches[0].frame + 1);
  EXPECT_EQ(runner->FramesRun(), 2);
}

TEST_F(Runner, ATapLandsOnTheMiddleOfTheVisiblePartOfTheTapArea) {
  engine::SceneObject* target = engine->Find("Target");
  target->GetTransform().SetLocalPosition({8, 1, 0});
  // The collider's centre is at 8 + 1 = 9 with 5 units to each side, so 4 to 10 is visible, its
  // middle is 7 and the pixel is 100 + 70 = 170.
  target->GetComponent<engine::BoxCollider>()->size = {10, 2, 0};  // world x 4 to 14; the screen ends at 10
  EXPECT_EQ(Run("tap Target"), ScriptRunner::OK);
  ASSERT_EQ(touches.size(), 2u);
  ExpectNear(touches[0].position, {170, 60});  // world (7, 1)

  engine::LogCapture log;
  target->GetTransform().SetLocalPosition({30, 1, 0});  // wholly beside the screen
  EXPECT_EQ(Run("tap Target"), ScriptRunner::NO_SUCH_OBJECT);
  EXPECT_TRUE(log.HasLine("script:1: Target is not on screen"));
}

TEST_F(Runner, ATapTargetGivesItsOwnPointAndOneOffScreenStopsTheRun) {
  auto* target = engine->Find("Target")->AddComponent<FixedTapPoint>();
  target->pointPx = Vector2{40, 70};
  // Each command gives two touches, even a hold of zero seconds, hence four.
  EXPECT_EQ(Run("tap Target\nhold Target 0"), ScriptRunner::OK);
  ASSERT_EQ(touches.size(), 4u);
  for (const Seen& seen : touches) ExpectNear(seen.position, {40, 70});

  engine::LogCapture log;
  target->pointPx.reset();
  // An empty point counts as off screen, and the press fails before any frame is stepped.
  EXPECT_EQ(Run("press Target\nframes 5"), ScriptRunner::NO_SUCH_OBJECT);
  EXPECT_TRUE(log.HasLine("script:1: Target is not on screen"));
  EXPECT_EQ(runner->FramesRun(), 0);
}

TEST_F(Runner, PointsAreTopLeftPixelsAndADragMovesEveryFrame) {
  // Script y runs down and touch y runs up, so 20 becomes 100 - 20 = 80. At 60 frames a second
  // 0.05 s is three frames, so the drag adds a Began, three Moved and an Ended to the two touches
  // before it: seven.
  EXPECT_EQ(Run("press 10 20\nrelease 10 20\ndrag 0 0 100 50 0.05"), ScriptRunner::OK);
  ASSERT_EQ(touches.size(), 7u);
  ExpectNear(touches[0].position, {10, 80});
  EXPECT_EQ(touches[2].phase, Touch::Phase::Began);
  ExpectNear(touches[2].position, {0, 100});
  for (size_t i = 3; i < 6; ++i) EXPECT_EQ(touches[i].phase, Touch::Phase::Moved);
  ExpectNear(touches[5].position, {100, 50});
  EXPECT_EQ(touches[6].phase, Touch::Phase::Ended);
}

TEST_F(Runner, AMissingOrUnseenNameLogsItsLineAndStopsWithExitCodeThree) {
  // Mask 1 has just the bit of layer 0, so layer 5 is left out although the target lies within the
  // view.
  engine->Find("Camera")->GetComponent<engine::Camera>()->cullingMask = 1u;
  engine->Find("Target")->SetLayer(5);  // a layer no camera draws
  for (const auto& [name, line] : {std::pair{"Nowhere", "script:2: no object named Nowhere"},
                                   std::pair{"Target", "script:2: Target is not on screen"}}) {
    engine::LogCapture log;
    EXPECT_EQ(Run(std::string("frames 2\ntap ") + name + "\nframes 5"), ScriptRunner::NO_SUCH_OBJECT);
    EXPECT_TRUE(log.HasLine(line)) << name;
    // The two frames before the failing tap have run; the five after it are not reached.
    EXPECT_EQ(runner->FramesRun(), 2);
  }
}

TEST_F(Runner, WaitsStepVirtualTimeAndStopAtTheFrameLimitOrAQuit) {
  EXPECT_EQ(Run("wait 1\nkey back\nresize 300 150\nframes 1"), ScriptRunner::OK);
  // One second is 60 frames, the key takes two for down and up, and the resize and the last
  // command take one each: 64.
  EXPECT_EQ(runner->FramesRun(), 60 + 2 + 1 + 1);
  EXPECT_EQ(backKeys, (std::vector<int>{61}));
  EXPECT_EQ(engine->ScreenSizePx(), (Vector2{300, 150}));

  auto* log = engine->Find("Root")->GetComponent<InputLog>();
  EXPECT_EQ(log->backHeldFrames, 1);
  EXPECT_EQ(Run("key back 0.5"), ScriptRunner::OK);  // down, held half a second, up
  EXPECT_EQ(backKeys.size(), 2u);
  // One frame from the first press, then one for the key going down and 30 for half a second: 32
  // in all.
  EXPECT_EQ(log->backHeldFrames, 1 + 1 + 30);

  ScriptRunner::Limits limits;
  limits.maxFrames = 10;
  // Reaching the limit still ends the run with OK, as does the quit request below, which stops it
  // before its first frame.
  EXPECT_EQ(Run("frames 100", limits), ScriptRunner::OK);
  EXPECT_EQ(runner->FramesRun(), 10);

  platform->RequestQuit();
  EXPECT_EQ(Run("frames 100"), ScriptRunner::OK);
  EXPECT_EQ(runner->FramesRun(), 0);
}

}  // namespace
