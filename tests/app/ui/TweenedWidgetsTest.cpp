/*
 * Checks the timing of two widgets that lean on an OpenCloseTween: a button whose clicks wait for
 * its press animation, and an entry whose tween starts after a delay. The tests send pointer
 * events or switch objects on by calling them directly, then move time on with Step and Advance.
 * They look at click counts, alpha, scale and active state just before and just after the moment a
 * change is due, so the durations set up here and the amounts advanced belong together.
 */
#include <gtest/gtest.h>


#include "app/study/StudyWorld.h"
#include "app/ui/MyTweenButton.h"
#include "app/ui/TweenOnShowDelay.h"
#include "canvas/CanvasGroup.h"
#include "canvas/CanvasImage.h"
#include "canvas/OpenCloseTween.h"
#include "canvas/RectTransform.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"

using app::MyTweenButton;
using engine::SceneObject;

namespace {

// A button whose press animation takes 0.1 s down and 0.1 s back up.
class TweenButtonTest : public ::testing::Test {
 protected:
  TweenButtonTest() {
    engine::Engine::BuildScope scope(world.GetEngine());
    SceneObject* o = world.GetEngine().CreateObject("Button");
    canvas::GetOrAddRect(*o);
    o->AddComponent<canvas::CanvasGroup>();
    auto* tween = o->AddComponent<canvas::OpenCloseTween>();
    tween->introSecs = tween->exitSecs = 0.1f;
    // Closed is the button at rest and opened is the button pressed, shrunk to 0.9, so the tween's
    // intro is the press and its exit the spring back.
    tween->closedScale = {1, 1, 1};
    tween->openedScale = {0.9f, 0.9f, 1};
    button = o->AddComponent<MyTweenButton>();
    button->clickEvent().AddListener([this] { ++clicks; });
  }
  void Tap() {
    const canvas::PointerEvent e;
    button->OnPointerDown(e);
    world.Step();
    button->OnPointerUp(e);
    button->OnPointerClick(e);
  }
  float Alpha() const { return button->canvasGroup->alpha; }

  study_test::StudyWorld world;
  MyTweenButton* button = nullptr;
  int clicks = 0;
};

TEST_F(TweenButtonTest, AQuickTapFiresWhenThePressIsDownAndTheNextIsTakenHalfASecondAfterTheSpringBack) {
  world.Step();
  Tap();
  Tap();
  Tap();
  EXPECT_EQ(clicks, 0);
  world.Advance(0.1);
  EXPECT_EQ(clicks, 1);  // three quick taps: one click
  world.Advance(0.45);  // sprung back 0.4 s ago
  Tap();
  // This tap came within the half second and is dropped; 0.2 s would have been enough for its 0.1
  // s press to fire. Another 0.1 s makes it about 0.7 s since the spring back, and the next tap
  // counts.
  world.Advance(0.2);
  EXPECT_EQ(clicks, 1);
  world.Advance(0.1);
  Tap();
  world.Advance(0.15);
  EXPECT_EQ(clicks, 2);
}

TEST_F(TweenButtonTest, OnTheSpringBackTheClickFiresWhenTheButtonIsUpAgain) {
  button->pressEventDelay = MyTweenButton::PressEventDelay::invokeOnExitTween;
  world.Step();
  Tap();
  // Down takes until 0.1 s and up until 0.2 s, so the button is still rising here and the next 0.1
  // s carries it past the end.
  world.Advance(0.15);
  EXPECT_EQ(clicks, 0);
  world.Advance(0.1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(TweenButtonTest, HidingFadesThenSwitchesOffAndShowingAgainFadesInFromNothing) {
  world.Step();
  button->SetVisible(false);
  world.Advance(0.1);
  EXPECT_NEAR(Alpha(), 0.5f, 0.1f);
  world.Advance(0.12);
  EXPECT_FALSE(button->Owner().ActiveSelf());
  button->SetVisible(true);
  EXPECT_TRUE(button->Owner().ActiveSelf());
  button->SetVisible(false);
  button->SetVisible(true);  // the fade-out stops; the fade-in starts from 0
  EXPECT_FLOAT_EQ(Alpha(), 0);
  world.Advance(0.25);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_TRUE(button->Visible());
}

// An object that pops in through its own open/close tween.
SceneObject* TweenedObject(engine::Engine& engine, const char* name) {
  SceneObject* o = engine.CreateObject(name);
  canvas::GetOrAddRect(*o);
  o->AddComponent<canvas::CanvasImage>();
  o->AddComponent<canvas::OpenCloseTween>();
  // Left inactive so that a test can add and set up the delay component before SetActive(true)
  // shows the object.
  o->SetActive(false);
  return o;
}

TEST(TweenOnShowDelay, HidesItsGraphicForTheDelayThenStartsTheEntry) {
  study_test::StudyWorld world;
  SceneObject* o = TweenedObject(world.GetEngine(), "Hint");
  auto* entry = o->AddComponent<app::TweenOnShowDelay>();
  entry->entryTween = o->GetComponent<canvas::OpenCloseTween>();
  entry->delay = 0.5f;
  entry->hideObjOnShow = entry->showObjOnTween = entry->zeroScaleOnShow = true;
  o->SetActive(true);
  // The two checks lie about 0.05 s either side of the 0.5 s delay.
  world.Advance(0.45);
  EXPECT_FLOAT_EQ(o->GetComponent<canvas::CanvasImage>()->Alpha(), 0);
  EXPECT_FALSE(entry->entryTween->IsOpened());
  EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, 0);
  world.Advance(0.1);
  EXPECT_TRUE(entry->entryTween->IsOpened());
  EXPECT_FLOAT_EQ(o->GetComponent<canvas::CanvasImage>()->Alpha(), 1);
}

}  // namespace
