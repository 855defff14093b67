/*
 * Checks which of several back-key listeners receives a press as they are created, hidden and
 * destroyed, and which canvas stays registered as the main one. Each listener raises its own
 * counter, so a test reads the routing from the counts. Destroyed objects get a frame to go away
 * before the next check.
 */
#include <gtest/gtest.h>

#include "app/launch/ProcessState.h"
#include "app/navigation/BackKeyEvent.h"
#include "app/navigation/MainCanvas.h"
#include "canvas/Canvas.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "support/TestWorld.h"

using engine::SceneObject;
using testing_support::TestWorld;

namespace {

class TransitionsTest : public ::testing::Test {
 protected:
  // The state outlives a single test, so it is reset on both sides. The destructor's body runs
  // before world is destroyed, so the second reset happens while the scene objects still exist.
  TransitionsTest() { app::ResetProcessState(); }
  ~TransitionsTest() override { app::ResetProcessState(); }
  void PressBack() {
    world.GetEngine().GetInput().KeyDown(engine::KeyCode::Escape);
    world.Step();
    world.GetEngine().GetInput().KeyUp(engine::KeyCode::Escape);
    world.Step();
  }
  // The listener keeps a reference to the counter, so the key must not be pressed after the test's
  // local variable is gone.
  app::BackKeyEvent* AddBackKeyEvent(const char* name, int& raised) {
    auto* e = world.Create(name)->AddComponent<app::BackKeyEvent>();
    e->backKeyEvent.AddListener([&raised] { ++raised; });
    return e;
  }

  TestWorld world;
};

TEST_F(TransitionsTest, TheBackKeyGoesToTheNewestDialogFirstAndBackToTheScreenWhenItCloses) {
  int screen = 0, dialog = 0, always = 0;
  // This listener is the oldest, yet it hears both presses, because it stands outside the
  // newest-first order.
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

TEST_F(TransitionsTest, OnlyTheNewestInstanceHasTheKeyWhicheverOneGoesAway) {
  int screen = 0, middle = 0, top = 0, later = 0;
  AddBackKeyEvent("Screen", screen);
  app::BackKeyEvent* second = AddBackKeyEvent("Middle", middle);
  AddBackKeyEvent("Top", top);
  world.Step();
  // Removing one from the middle must not hand the key to the screen or take it from the top one.
  engine::Destroy(&second->Owner());
  world.Step();
  PressBack();
  EXPECT_EQ(top, 1);
  app::BackKeyEvent* newest = AddBackKeyEvent("Later", later);
  world.Step();
  PressBack();
  EXPECT_EQ(later, 1);
  EXPECT_EQ(top, 1);
  // Hiding works without a frame in between, unlike the destroyed objects, which are given one.
  newest->Owner().SetActive(false);  // a hidden dialog gives the key back
  PressBack();
  EXPECT_EQ(top, 2);
  EXPECT_EQ(screen + middle, 0);
}

TEST_F(TransitionsTest, TheFirstMainCanvasStaysRegisteredThroughAFailedDuplicate) {
  engine::LogCapture log;
  EXPECT_EQ(app::MainCanvas::GetCanvas(), nullptr);
  EXPECT_TRUE(log.HasLine("MainCanvas.GetCanvas() == null"));
  // Without a Canvas beside it the component logs an error and must not take the registration,
  // which the later check of the first real canvas relies on.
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
  // The rejected duplicate must not clear the registration as it goes; only the end of the
  // registered one does, as the last check shows.
  engine::Destroy(second);
  world.Step();
  EXPECT_EQ(app::MainCanvas::GetCanvas(), canvas);
  engine::Destroy(first);
  world.Step();
  EXPECT_EQ(app::MainCanvas::GetCanvas(), nullptr);
}

}  // namespace
