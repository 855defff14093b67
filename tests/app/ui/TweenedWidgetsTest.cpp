/*
 * Drives a tween button, a sound label, a delayed entry and a toggle with its touch ripple through
 * a simulated study world. The tests put an object into its start state, trigger it by pointer
 * events, activation or a toggle change, and then advance the world to just before or just after
 * an expected moment. What the widgets do is read from click counts, active flags, alpha, scale
 * and the list of played sounds. Time moves only through Step and Advance, so the order of those
 * calls decides which phase of an animation a check sees.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/study/StudyWorld.h"
#include "app/ui/MyToggle.h"
#include "app/ui/MyToggleTouchFeedback.h"
#include "app/ui/MyTweenButton.h"
#include "app/ui/SoundLabel.h"
#include "app/ui/TweenOnShowDelay.h"
#include "canvas/CanvasGroup.h"
#include "canvas/CanvasImage.h"
#include "canvas/OpenCloseTween.h"
#include "canvas/RectTransform.h"
#include "canvas/Toggle.h"
#include "engine/Engine.h"
#include "engine/ResourceStore.h"
#include "engine/SceneObject.h"

using app::MyTweenButton;
using engine::SceneObject;

namespace {

// A button whose press animation takes 0.1 s down and 0.1 s back up.
class TweenButtonTest : public ::testing::Test {
 protected:
  // The button belongs to the world's engine, so the fixture keeps a plain pointer to it. The
  // listener captures the fixture itself, which lets the tests read the click count directly.
  TweenButtonTest() {
    engine::Engine::BuildScope scope(world.GetEngine());
    SceneObject* o = world.GetEngine().CreateObject("Button");
    canvas::GetOrAddRect(*o);
    o->AddComponent<canvas::CanvasGroup>();
    auto* tween = o->AddComponent<canvas::OpenCloseTween>();
    // With 0.1 s each way, a full press lasts 0.2 s. The waits in the tests are chosen around
    // these two moments.
    tween->introSecs = tween->exitSecs = 0.1f;
    tween->closedScale = {1, 1, 1};
    tween->openedScale = {0.9f, 0.9f, 1};
    button = o->AddComponent<MyTweenButton>();
    button->clickEvent().AddListener([this] { ++clicks; });
  }
  // Sends down, up and click in that order with one world step between down and up. The finger has
  // therefore left long before the 0.1 s press animation ends, and a click must come from the
  // button's own delayed firing.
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
  // The second and third taps land while the first press is still animating, so they must neither
  // add a click nor restart the wait.
  Tap();
  Tap();
  Tap();
  EXPECT_EQ(clicks, 0);
  world.Advance(0.1);
  EXPECT_EQ(clicks, 1);  // three quick taps: one click
  world.Advance(0.45);  // sprung back 0.4 s ago
  // About 0.6 s after the first tap; the spring back ended at about 0.2 s, so only 0.4 s of the
  // half-second pause has passed and this tap is dropped.
  Tap();
  world.Advance(0.2);
  EXPECT_EQ(clicks, 1);
  // Together with the 0.2 s above, this puts the next tap about 0.7 s after the spring back, past
  // the pause.
  world.Advance(0.1);
  Tap();
  world.Advance(0.15);
  EXPECT_EQ(clicks, 2);
}

TEST_F(TweenButtonTest, OnTheSpringBackTheClickFiresWhenTheButtonIsUpAgain) {
  button->pressEventDelay = MyTweenButton::PressEventDelay::invokeOnExitTween;
  world.Step();
  Tap();
  // At 0.15 s the button is on its way up, between the end of the press at 0.1 s and the end of
  // the spring back at 0.2 s. The default mode would have clicked by now.
  world.Advance(0.15);
  EXPECT_EQ(clicks, 0);
  world.Advance(0.1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(TweenButtonTest, HidingFadesThenSwitchesOffAndShowingAgainFadesInFromNothing) {
  world.Step();
  button->SetVisible(false);
  world.Advance(0.1);
  // Half the alpha is gone after 0.1 s, so the whole fade takes about 0.2 s. The tolerance absorbs
  // the size of a frame.
  EXPECT_NEAR(Alpha(), 0.5f, 0.1f);
  world.Advance(0.12);
  EXPECT_FALSE(button->Owner().ActiveSelf());
  button->SetVisible(true);
  EXPECT_TRUE(button->Owner().ActiveSelf());
  // No step runs between these two calls, so the alpha of 0 checked below is set by the calls
  // themselves and not by a frame of the fade.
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
  // Left inactive so that a test can add its component and fill in the fields first; the later
  // SetActive(true) is then the first showing.
  o->SetActive(false);
  return o;
}

TEST(SoundLabel, ShownTwiceWithinItsSoundItSpeaksOnce) {
  study_test::StudyWorld world;
  world.WriteSound("Sounds/name", 1.0f);
  SceneObject* o = TweenedObject(world.GetEngine(), "Label");
  auto* label = o->AddComponent<app::SoundLabel>();
  label->entryTween = o->GetComponent<canvas::OpenCloseTween>();
  label->sound = world.GetEngine().Resources().LoadAudio("Sounds/name");
  world.Advance(1.5);  // the run is older than the first sound's assumed length
  // Counts afresh at each call, because the list of played sounds grows as the world runs.
  const auto spoken = [&] { return std::count(world.Played().begin(), world.Played().end(), "Sounds/name"); };
  o->SetActive(true);
  world.Step();
  EXPECT_TRUE(label->entryTween->IsOpened());
  o->SetActive(false);
  world.Advance(0.5);
  // Only about 0.5 s into the 1 s sound, so the label opens again in silence. The next showing
  // comes about 1.5 s after the first and speaks.
  o->SetActive(true);
  world.Step();
  EXPECT_EQ(spoken(), 1);
  o->SetActive(false);
  world.Advance(1);
  o->SetActive(true);
  world.Step();
  EXPECT_EQ(spoken(), 2);
}

TEST(TweenOnShowDelay, HidesItsGraphicForTheDelayThenStartsTheEntry) {
  study_test::StudyWorld world;
  SceneObject* o = TweenedObject(world.GetEngine(), "Hint");
  auto* entry = o->AddComponent<app::TweenOnShowDelay>();
  entry->entryTween = o->GetComponent<canvas::OpenCloseTween>();
  entry->delay = 0.5f;
  entry->hideObjOnShow = entry->showObjOnTween = entry->zeroScaleOnShow = true;
  o->SetActive(true);
  // Stops 0.05 s short of the delay: the object is active, yet both its alpha and its scale still
  // hide it.
  world.Advance(0.45);
  EXPECT_FLOAT_EQ(o->GetComponent<canvas::CanvasImage>()->Alpha(), 0);
  EXPECT_FALSE(entry->entryTween->IsOpened());
  EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, 0);
  world.Advance(0.1);
  EXPECT_TRUE(entry->entryTween->IsOpened());
  EXPECT_FLOAT_EQ(o->GetComponent<canvas::CanvasImage>()->Alpha(), 1);
}

TEST(Toggles, TheShownObjectFollowsTheToggleAndEachChangeRipplesARingThatHidesAgain) {
  study_test::StudyWorld world;
  SceneObject* o = world.GetEngine().CreateObject("Toggle");
  SceneObject* on = world.GetEngine().CreateObject("On");
  SceneObject* off = world.GetEngine().CreateObject("Off");
  SceneObject* ring = world.GetEngine().CreateObject("Ring");
  ring->AddComponent<canvas::CanvasGroup>();
  {
    engine::Engine::BuildScope scope(world.GetEngine());
    o->AddComponent<canvas::Toggle>();
    auto* shows = o->AddComponent<app::MyToggle>();
    shows->isOnObject = on;
    shows->isOffObject = off;
    o->AddComponent<app::MyToggleTouchFeedback>()->touchBackImage = ring;
  }
  world.Step();
  EXPECT_FALSE(on->ActiveSelf());
  EXPECT_TRUE(off->ActiveSelf());
  EXPECT_FALSE(ring->ActiveSelf());
  // The checks right after this run without a step, so the objects must switch inside the change
  // itself.
  o->GetComponent<canvas::Toggle>()->SetIsOn(true);
  EXPECT_TRUE(on->ActiveSelf());
  EXPECT_FALSE(off->ActiveSelf());
  EXPECT_TRUE(ring->ActiveSelf());
  // Part way through the ripple the ring has grown and begun to fade; by 0.35 s it must be hidden
  // again.
  world.Advance(0.15);
  EXPECT_GT(ring->GetTransform().LocalScale().x, 0.5f);
  EXPECT_LT(ring->GetComponent<canvas::CanvasGroup>()->alpha, 1);
  world.Advance(0.2);
  EXPECT_FALSE(ring->ActiveSelf());
}

}  // namespace
