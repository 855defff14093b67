/*
 * Steps a test world frame by frame to check two timed effects: a tween that opens and closes a
 * dialog, and a transition from one camera to another. Each fixture sets up its component and
 * counts its end events through listeners, so a test can tell an event raised once from one raised
 * twice or not at all. Calls such as Toggle and Play change state at once, while values move on
 * with world.Step. Screen drawing is checked through the draws the recorder has kept.
 */
#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "canvas/CameraTransition.h"
#include "canvas/CanvasGroup.h"
#include "canvas/OpenCloseTween.h"
#include "engine/Camera.h"
#include "engine/Texture.h"

namespace canvas_tests {
namespace {

using engine::Vector3;

class OpenCloseTweenTest : public CanvasFixture {
 protected:
  // A dialog that grows from nothing in 0.5 s and shrinks away in 0.25 s (linear, 60 frames/s).
  OpenCloseTweenTest() {
    dialog = AddRect("Dialog", {960, 540}, {600, 400});
    tween = dialog->AddComponent<canvas::OpenCloseTween>();
    // At 60 frames a second the intro takes 30 frames and the exit 15, which the step counts in
    // the tests rely on.
    tween->introSecs = 0.5f;
    tween->exitSecs = 0.25f;
    tween->introEase = tween->exitEase = canvas::Ease::Linear;
    tween->introEndEventEnabled = tween->exitEndEventEnabled = true;
    tween->onIntroEnd.AddListener([this] { ++introEnds; });
    tween->onExitEnd.AddListener([this] { ++exitEnds; });
  }
  float ScaleX() const { return dialog->GetTransform().LocalScale().x; }
  engine::SceneObject* dialog;
  canvas::OpenCloseTween* tween;
  int introEnds = 0;
  int exitEnds = 0;
};

TEST_F(OpenCloseTweenTest, ToggleWhenClosedPlaysTheIntroAndWhenOpenedTheExit) {
  EXPECT_FALSE(tween->IsOpened());
  tween->Toggle();
  EXPECT_TRUE(tween->IsOpened()) << "the state turns at the call";
  // The closed scale is applied by the call itself, before a frame has run, so the dialog does not
  // flash at full size.
  EXPECT_EQ(ScaleX(), 0);
  world.Step(15);
  // 15 of 30 linear frames give half the scale.
  EXPECT_NEAR(ScaleX(), 0.5f, 1e-4);
  EXPECT_EQ(introEnds, 0);
  world.Step(15);
  EXPECT_EQ(ScaleX(), 1);
  EXPECT_EQ(introEnds, 1);
  world.Step(5);
  EXPECT_EQ(introEnds, 1) << "raised once";

  tween->Toggle();
  EXPECT_FALSE(tween->IsOpened());
  world.Step(15);
  EXPECT_EQ(ScaleX(), 0);
  EXPECT_EQ(exitEnds, 1);
  EXPECT_EQ(introEnds, 1);
}

TEST_F(OpenCloseTweenTest, AnExitStartedByTheIntrosEndReportsItsEndWhenItHasPlayed) {
  // Toggle is called here from inside the tween's own event, so the exit starts while the intro's
  // last frame is still being handled.
  tween->onIntroEnd.AddListener([this] { tween->Toggle(); });  // a press that springs back
  tween->Toggle();
  world.Step(30);
  EXPECT_EQ(introEnds, 1);
  // The exit has just begun; the intro's last step must not be taken for its end. It needs 15 more
  // frames, checked below as 14 and then 1.
  EXPECT_EQ(exitEnds, 0);
  world.Step(14);
  EXPECT_EQ(exitEnds, 0);
  world.Step(1);
  EXPECT_EQ(exitEnds, 1);
  EXPECT_EQ(ScaleX(), 0);
}

TEST_F(OpenCloseTweenTest, EndEventsAreRaisedOnlyWhenSwitchedOn) {
  tween->introEndEventEnabled = false;
  tween->Toggle();
  // 40 frames are more than the 30 of the intro, so a missing event cannot be blamed on too little
  // time.
  world.Step(40);
  tween->Toggle();
  world.Step(20);
  EXPECT_EQ(introEnds, 0);
  EXPECT_EQ(exitEnds, 1);
}

TEST_F(OpenCloseTweenTest, ToggleDuringTheIntroTurnsBackFromWhereItIs) {
  tween->Toggle();
  world.Step(15);
  tween->Toggle();
  // Turning back starts from the current scale; it does not jump to 1 first.
  EXPECT_NEAR(ScaleX(), 0.5f, 1e-4);
  world.Step(8);
  EXPECT_LT(ScaleX(), 0.5f);
  world.Step(10);
  EXPECT_EQ(ScaleX(), 0);
  // The intro was broken off halfway, so its end is not reported.
  EXPECT_EQ(introEnds, 0);
  EXPECT_EQ(exitEnds, 1);
}

TEST_F(OpenCloseTweenTest, ForcedOpenStateLetsToggleClose) {
  // The scale is set by hand because ForceState changes the state alone.
  dialog->GetTransform().SetLocalScale({1, 1, 1});
  tween->ForceState(true);
  EXPECT_TRUE(tween->IsOpened());
  EXPECT_EQ(ScaleX(), 1) << "forcing touches no values";
  tween->Toggle();
  world.Step(15);
  EXPECT_EQ(exitEnds, 1);
  EXPECT_EQ(ScaleX(), 0);
}

TEST_F(OpenCloseTweenTest, AnimatesPositionAndGroupAlphaWhenAsked) {
  auto* group = dialog->AddComponent<canvas::CanvasGroup>();
  tween->animateScale = false;
  tween->animatePosition = tween->animateAlpha = true;
  tween->closedPosition = {960, -300};
  tween->openedPosition = {960, 540};
  tween->Toggle();
  world.Step(15);
  // Halfway from -300 to 540 is 120.
  EXPECT_NEAR(canvas::GetOrAddRect(*dialog).anchoredPosition.y, 120, 0.1f);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-4);
  // With animateScale off, the scale keeps its full size although the tween is halfway.
  EXPECT_EQ(ScaleX(), 1);
  // Snap goes straight to the closed values and ends the running intro.
  tween->Snap(false);
  EXPECT_EQ(group->alpha, 0);
  EXPECT_FALSE(tween->IsPlaying());
}

class CameraTransitionTest : public CanvasFixture {
 protected:
  CameraTransitionTest() {
    a = world.Create("Camera A")->AddComponent<engine::Camera>();
    b = world.Create("Camera B")->AddComponent<engine::Camera>();
    a->depth = 2;
    b->depth = 1;
    transition = world.Create("Show")->AddComponent<canvas::CameraTransition>();
    transition->durationSecs = 0.5f;
    transition->fromCamera = a;
    transition->toCamera = b;
    transition->onFinished.AddListener([this] { ++finished; });
  }
  engine::Camera* a;
  engine::Camera* b;
  canvas::CameraTransition* transition;
  int finished = 0;
};

TEST_F(CameraTransitionTest, BlendsBothCamerasAndReportsItsEndOnce) {
  transition->Play();
  EXPECT_TRUE(transition->IsRunning());
  // Both cameras get their offscreen textures during Play, before the first frame is stepped.
  ASSERT_TRUE(a->targetTexture && b->targetTexture);
  EXPECT_EQ(a->targetTexture->Width(), 1920);
  world.Step();
  // The blend draws the two views over the screen (plus nothing else here).
  ASSERT_EQ(recorder->draws.size(), 2u);
  EXPECT_EQ(recorder->draws[0].texture, a->targetTexture->Id());
  EXPECT_EQ(recorder->draws[1].texture, b->targetTexture->Id());
  // The new view lies over the old one and has barely begun to show after 1 of 30 frames.
  EXPECT_GT(recorder->draws[1].vertices[0].color.a, 0);
  EXPECT_LT(recorder->draws[1].vertices[0].color.a, 0.1f);

  // This makes 29 of the 30 frames, so the transition is still running; two more carry it past the
  // end.
  world.Step(28);
  EXPECT_TRUE(transition->IsRunning());
  EXPECT_EQ(finished, 0);
  world.Step(2);
  EXPECT_FALSE(transition->IsRunning());
  EXPECT_EQ(finished, 1);
  // Another full duration passes to show that the end is not reported again.
  world.Step(30);
  EXPECT_EQ(finished, 1);
  // Without their textures the cameras draw to the screen again.
  EXPECT_EQ(a->targetTexture, nullptr);
  EXPECT_EQ(b->targetTexture, nullptr);
  EXPECT_FALSE(a->Enabled()) << "the second camera is what the screen shows";
  EXPECT_TRUE(b->Enabled());
  EXPECT_TRUE(recorder->draws.empty());
}

TEST_F(CameraTransitionTest, SlideMovesTheNewViewInFromTheRight) {
  transition->style = canvas::CameraTransition::Style::SlideLeft;
  transition->ease = canvas::Ease::Linear;
  transition->Play();
  world.Step(15);
  ASSERT_EQ(recorder->draws.size(), 2u);
  // At half time both views have moved half of the 1920 pixel width: the old one's left edge from
  // 0 to -960, the new one's from 1920 to 960.
  EXPECT_NEAR(recorder->draws[0].vertices[0].positionPx.x, -960, 0.5f);
  EXPECT_NEAR(recorder->draws[1].vertices[0].positionPx.x, 960, 0.5f);
}

TEST_F(CameraTransitionTest, PlayingAgainRestartsWithoutEndingTwiceAndAMissingCameraEndsAtOnce) {
  transition->Play();
  world.Step(10);
  transition->fromCamera = b;
  transition->toCamera = a;
  // The second Play drops the first run without reporting its end, so the count is 1 after the
  // full duration. The cameras are swapped, so this time b is the one switched off.
  transition->Play();
  world.Step(31);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(b->Enabled());

  // With no camera to go to there is nothing to blend, but the end is still reported so that
  // waiting listeners go on.
  transition->toCamera = nullptr;
  transition->Play();
  EXPECT_FALSE(transition->IsRunning());
  EXPECT_EQ(finished, 2);
}

TEST_F(CameraTransitionTest, ARendererWithoutOffscreenTargetsCutsToTheSecondCamera) {
  // Makes the recording renderer refuse render targets; Play must then reach the final camera
  // state within the call.
  recorder->renderTargets = false;
  transition->Play();
  EXPECT_FALSE(transition->IsRunning());
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(a->Enabled());
  EXPECT_TRUE(b->Enabled());
  EXPECT_EQ(a->targetTexture, nullptr) << "both views draw to the screen as before";
  world.Step();
  EXPECT_TRUE(recorder->draws.empty());
}

}  // namespace
}  // namespace canvas_tests
