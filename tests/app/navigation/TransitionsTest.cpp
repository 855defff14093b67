/*
 * Checks the components that carry the app from one screen to the next: back key listeners, the
 * fading and the delayed scene load, objects kept through a load, and the registered main canvas.
 * Each test builds objects in a fresh world, steps its frames and reads counters, handles and the
 * log. The back key level and the main canvas are reached through static calls, so the fixture
 * resets the process state before and after each test.
 */
#include <gtest/gtest.h>

#include "app/launch/ProcessState.h"
#include "app/navigation/ApplicationQuitWhenDestroyed.h"
#include "app/navigation/BackKeyEvent.h"
#include "app/navigation/DontDestroyObject.h"
#include "app/navigation/LoadLevelDelayed.h"
#include "app/navigation/LoadSceneFade.h"
#include "app/navigation/MainCanvas.h"
#include "canvas/Canvas.h"
#include "canvas/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "support/TestWorld.h"

using engine::SceneObject;
using testing_support::TestWorld;

namespace {

// A world whose scene 1 counts its loads.
class TransitionsTest : public ::testing::Test {
 protected:
  TransitionsTest() {
    app::ResetProcessState();
    world.GetEngine().RegisterScene(1, "Next", [this](engine::Scene& scene) {
      ++nextLoaded;
      scene.CreateObject("NextScreen");
    });
  }
  ~TransitionsTest() override { app::ResetProcessState(); }
  // The release gets a frame of its own, so that a following call counts as a new press.
  void PressBack() {
    world.GetEngine().GetInput().KeyDown(engine::KeyCode::Escape);
    world.Step();
    world.GetEngine().GetInput().KeyUp(engine::KeyCode::Escape);
    world.Step();
  }
  // The listener keeps a reference to raised, so the caller's counter must live until the last
  // press.
  app::BackKeyEvent* AddBackKeyEvent(const char* name, int& raised) {
    auto* e = world.Create(name)->AddComponent<app::BackKeyEvent>();
    e->backKeyEvent.AddListener([&raised] { ++raised; });
    return e;
  }

  TestWorld world;
  int nextLoaded = 0;
};

// The frame between two additions gives the listeners their order, the later one being the newer.
// The watcher ignores levels and so counts both presses.
TEST_F(TransitionsTest, TheBackKeyGoesToTheNewestDialogFirstAndBackToTheScreenWhenItCloses) {
  int screen = 0, dialog = 0, always = 0;
  AddBackKeyEvent("Watcher", always)->ignoreKeyLevel = true;
  world.Step();
  AddBackKeyEvent("Screen", screen);
  world.Step();
  app::BackKeyEvent* top = AddBackKeyEvent("Dialog", dialog);
  world.Step();
  PressBack();
  EXPECT_EQ(screen, 0);
  EXPECT_EQ(dialog, 1);
  EXPECT_EQ(always, 1);
  engine::Destroy(&top->Owner());
  world.Step();
  PressBack();
  EXPECT_EQ(screen, 1);
  EXPECT_EQ(dialog, 1);
  EXPECT_EQ(always, 2);
}

// Both listeners share one counter, so the final 1 means that only the screen answered. The level
// must stay at 1, as the early object never got to raise it.
TEST_F(TransitionsTest, AnInstanceDestroyedBeforeItsFirstFrameLeavesTheLevelAlone) {
  int raised = 0;
  AddBackKeyEvent("Screen", raised);
  world.Step();
  app::BackKeyEvent* early = AddBackKeyEvent("Early", raised);
  engine::Destroy(&early->Owner());
  world.Step();
  EXPECT_EQ(app::BackKeyEvent::BackKeyLevel(), 1);
  PressBack();
  EXPECT_EQ(raised, 1);
}

TEST_F(TransitionsTest, TheFadeCoversForItsDurationHoldsThenLoadsAndUncoversOverTheNextScene) {
  SceneObject* overlay = world.Create("Overlay");
  auto* group = overlay->AddComponent<canvas::CanvasGroup>();
  {
    engine::Engine::BuildScope scope(world.GetEngine());
    auto* fade = overlay->AddComponent<app::LoadSceneFade>();
    // The overlay is its own canvasToDelete, so the handle taken below turns empty once the fade
    // has cleaned up.
    fade->canvasToDelete = overlay;
    fade->canvasGroup = group;
  }
  const engine::Handle<SceneObject> handle(overlay);
  world.Advance(0.5);
  EXPECT_NEAR(group->alpha, 0.5f, 0.02f);
  // Starts at 30 for the half second already advanced at 60 frames a second. The load is due near
  // frame 108, which is 1.8 s, and the limit of 300 ends the loop if it never comes.
  int frames = 30;
  while (nextLoaded == 0 && frames < 300) {
    world.Step();
    ++frames;
    if (frames == 75) {
      EXPECT_FLOAT_EQ(group->alpha, 1);  // 1.25 s: covered
    }
  }
  EXPECT_NEAR(frames / 60.0, 1.8, 0.05);  // 1 s to cover, 0.8 s covered
  ASSERT_TRUE(handle);
  world.Advance(0.5);
  EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
  EXPECT_NE(world.GetEngine().Find("NextScreen"), nullptr);
  // Makes 1.1 s since the load, just past the one second that uncovering takes.
  world.Advance(0.6);
  EXPECT_FALSE(handle);
  EXPECT_EQ(nextLoaded, 1);
}

TEST_F(TransitionsTest, ADelayedLoadWaitsItsDelay) {
  auto* loader = world.Create("Loader")->AddComponent<app::LoadLevelDelayed>();
  loader->delay = 1.5f;
  world.Advance(1.4);
  EXPECT_EQ(nextLoaded, 0);
  world.Advance(0.2);
  EXPECT_EQ(nextLoaded, 1);
}

// The quitter sits on the kept object, so a load that destroyed it would also request the quit.
TEST_F(TransitionsTest, AKeptObjectSurvivesTheLoadAndAQuitterQuitsWhenDestroyed) {
  SceneObject* kept = world.Create("Kept");
  kept->AddComponent<app::DontDestroyObject>();
  kept->AddComponent<app::ApplicationQuitWhenDestroyed>();
  const engine::Handle<SceneObject> handle(kept);
  world.Step();
  world.GetEngine().LoadScene(1);
  world.Step();
  ASSERT_EQ(nextLoaded, 1);
  EXPECT_TRUE(handle);
  EXPECT_FALSE(world.GetEngine().QuitRequested());
  engine::Destroy(kept);
  world.Step();
  EXPECT_TRUE(world.GetEngine().QuitRequested());
}

TEST_F(TransitionsTest, TheFirstMainCanvasStaysRegisteredThroughAFailedDuplicate) {
  engine::LogCapture log;
  EXPECT_EQ(app::MainCanvas::GetCanvas(), nullptr);
  EXPECT_TRUE(log.HasLine("MainCanvas.GetCanvas() == null"));
  // Without a Canvas beside it this one must not register, which leaves the place free for the
  // object created next.
  world.Create("Bare")->AddComponent<app::MainCanvas>();
  EXPECT_TRUE(log.Contains("MainCanvas: Canvas script not found"));
  SceneObject* first = world.Create("Dialogs");
  auto* canvas = first->AddComponent<canvas::Canvas>();
  first->AddComponent<app::MainCanvas>();
  SceneObject* second = world.Create("More dialogs");
  second->AddComponent<canvas::Canvas>();
  second->AddComponent<app::MainCanvas>();
  EXPECT_TRUE(log.Contains("MainCanvas: Duplicate"));
  EXPECT_EQ(app::MainCanvas::GetCanvas(), canvas);
  // Destroying the rejected duplicate must not clear the entry that belongs to the first canvas.
  engine::Destroy(second);
  world.Step();
  EXPECT_EQ(app::MainCanvas::GetCanvas(), canvas);
  engine::Destroy(first);
  world.Step();
  EXPECT_EQ(app::MainCanvas::GetCanvas(), nullptr);
}

}  // namespace
