/*
 * Checks motion over time: the real-time frame delta, the spring formulas, the spring and tween
 * components, and a clipping panel that moves its content back. The formula tests call free
 * functions with fixed numbers. The component tests build a ToolkitWorld, start a motion with
 * Begin, let frames pass through Step or Advance, then read the transform, the alpha and the
 * finished count. Begin hands back the component, and callbacks, delay and ignoreTimeScale are set
 * on it afterwards, before the first frame runs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ToolkitWorld.h"
#include "toolkit/Panel.h"
#include "toolkit/SpringMath.h"
#include "toolkit/SpringPosition.h"
#include "toolkit/TextureWidget.h"
#include "toolkit/TweenAlpha.h"
#include "toolkit/TweenPosition.h"
#include "toolkit/TweenScale.h"

using namespace toolkit_tests;

namespace {

// Stores one reading per update, so an index into deltas is a frame number and the first reading
// can be judged apart from the rest.
class DeltaProbe : public toolkit::RealTimeComponent {
 public:
  std::vector<float> deltas;

 protected:
  void Update() override { deltas.push_back(RealTimeDelta()); }
};

}  // namespace

TEST(RealTimeDeltaTest, CountsWholeMillisecondsCarriesTheRestAndStopsAtOneSecond) {
  testing_support::TestWorld world;  // frames of 1/60 s
  auto* probe = world.Create("Probe")->AddComponent<DeltaProbe>();
  // 61 steps give 60 measured intervals, because the first reading has nothing earlier to measure
  // from and is 0.
  world.Step(61);
  ASSERT_EQ(probe->deltas.size(), 61u);
  EXPECT_EQ(probe->deltas[0], 0);  // the first call
  float sum = 0;
  for (size_t i = 1; i < probe->deltas.size(); ++i) {
    const float ms = probe->deltas[i] * 1000;
    EXPECT_NEAR(ms, std::round(ms), 1e-3) << "frame " << i;
    // A frame lasts 16.67 ms, so whole milliseconds must alternate: 16, 17, 17 makes 50 ms for
    // three frames. Over 60 frames that is 20 x 16 + 40 x 17 = 1000 ms, which the sum below
    // checks.
    EXPECT_TRUE(std::round(ms) == 16 || std::round(ms) == 17) << "frame " << i;
    sum += probe->deltas[i];
  }
  EXPECT_NEAR(sum, 1.0f, 1e-4);  // 60 frames of 1/60 s: nothing lost to rounding

  // Set after the 61 steps so that it stretches just the next frame; its 2.5 s must be reported as
  // 1 s.
  world.Clock()._step = 2.5;  // a stalled frame
  world.Step();
  EXPECT_FLOAT_EQ(probe->deltas.back(), 1.0f);
}

TEST(SpringMathTest, TheSpringStepIsTakenOncePerMillisecond) {
  // Three milliseconds at strength 100: c = 0.1, 0.19, 0.271.
  EXPECT_NEAR(toolkit::SpringLerp(0.0f, 1.0f, 100, 0.003f), 0.271f, 1e-6);
  // Each millisecond covers a tenth of what is left: 0.1 + 0.9 x 0.1 = 0.19, then 0.19 + 0.81 x
  // 0.1 = 0.271, here times 10. One single step of 3 ms would give 3 instead of 2.71.
  EXPECT_NEAR(toolkit::SpringLerp(engine::Vector3{0, 0, 0}, engine::Vector3{10, 0, 0}, 100, 0.003f).x, 2.71f, 1e-5);
}

TEST(SpringMathTest, AFrameLongerThanOneSecondCountsAsOneSecond) {
  EXPECT_EQ(toolkit::SpringLerp(0.0f, 1.0f, 3, 5.0f), toolkit::SpringLerp(0.0f, 1.0f, 3, 1.0f));
  // Two equal velocities are needed because SpringDampen changes the one it is given; a shared one
  // would enter the second call already damped.
  engine::Vector2 a{10, 0}, b{10, 0};
  EXPECT_EQ(toolkit::SpringDampen(a, 9, 5.0f), toolkit::SpringDampen(b, 9, 1.0f));
}

TEST(SpringMathTest, TheVectorSpringIsClampedAndTheFloatSpringIsNot) {
  // One millisecond at strength 1500 gives c = 1.5.
  EXPECT_EQ(toolkit::SpringLerp(engine::Vector2{0, 0}, engine::Vector2{4, 2}, 1500, 0.001f), (engine::Vector2{4, 2}));
  // 0 + 4 x 1.5 = 6 runs past the target of 4. A caller of the float version has to expect this at
  // strengths above 1000, while the vector version stops at the target.
  EXPECT_FLOAT_EQ(toolkit::SpringLerp(0.0f, 4.0f, 1500, 0.001f), 6.0f);
}

TEST(SpringMathTest, DampingReturnsTheStepAndDampsTheVelocity) {
  engine::Vector2 v{100, -50};
  const engine::Vector2 step = toolkit::SpringDampen(v, 9, 0.016f);
  // The velocity keeps 0.991 of itself per millisecond, so 0.991^16 = 0.865 after 16 ms. The step
  // is the sum of that decay over the time, (d - 1) / ln f = 14.9, times the velocity and 0.06:
  // about 89.4 for x.
  const float f = 1 - 0.009f, d = std::pow(f, 16.0f);
  EXPECT_NEAR(step.x, 100 * (d - 1) / std::log(f) * 0.06f, 1e-3);
  EXPECT_NEAR(v.x, 100 * d, 1e-3);
  EXPECT_NEAR(v.y, -50 * d, 1e-3);
  // With no time passed the step is zero and the velocity must stay untouched.
  engine::Vector2 still{3, 3};
  EXPECT_EQ(toolkit::SpringDampen(still, 9, 0), (engine::Vector2{0, 0}));
  EXPECT_EQ(still, (engine::Vector2{3, 3}));
}

TEST(SpringPositionTest, ArrivesSnapsReportsOnceAndStops) {
  ToolkitWorld ui;
  engine::SceneObject* o = ui.world.Create("Mover", ui.root);
  int finished = 0;
  toolkit::SpringPosition* spring = toolkit::SpringPosition::Begin(o, {100, 0, 0}, 10);
  // Assigned after Begin, since Begin clears the callback.
  spring->onFinished = [&](toolkit::SpringPosition&) { ++finished; };
  ui.Step();
  EXPECT_GT(o->GetTransform().LocalPosition().x, 0);
  EXPECT_FLOAT_EQ(spring->Threshold(), 0.1f);  // 0.1 % of the distance at the start
  ui.world.Advance(3);
  // Compared exactly, not nearly: once within the threshold the object is put on the target
  // itself, so no small remainder is left.
  EXPECT_EQ(o->GetTransform().LocalPosition(), (engine::Vector3{100, 0, 0}));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(spring->Enabled());
}

TEST(SpringPositionTest, AnArrivalCallbackMayBeginTheNextSpring) {
  ToolkitWorld ui;
  engine::SceneObject* o = ui.world.Create("Mover", ui.root);
  std::vector<std::string> arrivals;
  // Captured by value below. The inner Begin works on the same component and replaces onFinished
  // while that very function is running, so the component has to keep the running function alive
  // until it returns; otherwise this heap string would be read after its destruction.
  const std::string first = "the first stop, a name long enough to live on the heap";
  toolkit::SpringPosition::Begin(o, {10, 0, 0}, 10)->onFinished = [&arrivals, o, first](toolkit::SpringPosition&) {
    toolkit::SpringPosition::Begin(o, {20, 0, 0}, 10)->onFinished = [&arrivals](toolkit::SpringPosition&) {
      arrivals.emplace_back("second");
    };
    arrivals.push_back(first);  // this callback's own state outlives the Begin above
  };
  ui.world.Advance(6);
  EXPECT_EQ(arrivals, (std::vector<std::string>{first, "second"}));
  EXPECT_EQ(o->GetTransform().LocalPosition().x, 20);
}

TEST(SpringPositionTest, BeginClearsTheCallbackOfTheLastRun) {
  ToolkitWorld ui;
  engine::SceneObject* o = ui.world.Create("Mover", ui.root);
  int finished = 0;
  toolkit::SpringPosition::Begin(o, {10, 0, 0}, 10)->onFinished = [&](toolkit::SpringPosition&) { ++finished; };
  // An object keeps one SpringPosition, which a second Begin reuses: the target becomes 20 and the
  // callback of the unfinished first run is dropped without being called.
  EXPECT_EQ(toolkit::SpringPosition::Begin(o, {20, 0, 0}, 10), o->GetComponent<toolkit::SpringPosition>());
  ui.world.Advance(3);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(o->GetTransform().LocalPosition().x, 20);
}

namespace {

// The widget starts at alpha 1, position 0 and scale 1, and Begin takes the current value as its
// start, so the tests name just the end value.
class TweenTest : public ::testing::Test {
 protected:
  TweenTest() {
    widget = ui.world.Create("Faded", ui.root)->AddComponent<toolkit::TextureWidget>();
  }
  ToolkitWorld ui;
  toolkit::TextureWidget* widget;
};

}  // namespace

TEST_F(TweenTest, ATweenReachesItsEndAndCallsItsFinishedCallbacksOnce) {
  toolkit::TweenAlpha* tween = toolkit::TweenAlpha::Begin(&widget->Owner(), 0.5f, 0);
  int finished = 0;
  tween->AddOnFinished([&](toolkit::Tween&) { ++finished; });
  ui.world.Advance(0.25);
  // Halfway through 0.5 s the fade from 1 to 0 stands near 0.5. One frame is worth 0.033 of alpha
  // here, hence the tolerance.
  EXPECT_NEAR(widget->Alpha(), 0.5f, 0.05f);
  ui.world.Advance(1);
  EXPECT_EQ(widget->Alpha(), 0);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(tween->Enabled());
}

TEST_F(TweenTest, AFinishedCallbackThatBeginsANewRunIsNotCalledAgainForIt) {
  int finished = 0;
  toolkit::TweenAlpha::Begin(&widget->Owner(), 0.1f, 0)->AddOnFinished([&](toolkit::Tween&) {
    ++finished;
    toolkit::TweenAlpha::Begin(&widget->Owner(), 0.1f, 1);  // no callback for the fade-in
  });
  ui.world.Advance(1);
  EXPECT_EQ(finished, 1);
  // Alpha 1 proves that the second run did finish, so a count of 1 means its end called nothing.
  EXPECT_EQ(widget->Alpha(), 1);
}

TEST_F(TweenTest, AZeroDurationAppliesTheEndAtOnce) {
  toolkit::TweenAlpha* tween = toolkit::TweenAlpha::Begin(&widget->Owner(), 0, 0.3f);
  // Read without a step in between: Begin itself applies the end value and disables the tween.
  EXPECT_FLOAT_EQ(widget->Alpha(), 0.3f);
  EXPECT_FALSE(tween->Enabled());
}

TEST_F(TweenTest, APanelOnTheObjectIsFadedInsteadOfTheWidget) {
  auto* panel = widget->Owner().AddComponent<toolkit::Panel>();
  toolkit::TweenAlpha::Begin(&widget->Owner(), 0, 0.25f);
  EXPECT_FLOAT_EQ(panel->alpha, 0.25f);
  EXPECT_FLOAT_EQ(widget->Alpha(), 1);
}

TEST_F(TweenTest, PlayingBackwardReturnsToTheStartAndFinishesThere) {
  toolkit::TweenPosition* tween = toolkit::TweenPosition::Begin(&widget->Owner(), 0.2f, {50, 0, 0});
  int finished = 0;
  // Adds 1 for a forward finish and 10 for a backward one, so 11 means one of each. The callback
  // stays registered through PlayReverse, unlike through a new Begin.
  tween->AddOnFinished([&](toolkit::Tween& t) { finished += t.IsForward() ? 1 : 10; });
  ui.world.Advance(0.5);
  EXPECT_EQ(widget->GetTransform().LocalPosition().x, 50);
  tween->PlayReverse();
  ui.world.Advance(0.5);
  EXPECT_EQ(widget->GetTransform().LocalPosition().x, 0);
  EXPECT_EQ(finished, 11);
}

TEST_F(TweenTest, ADelayHoldsTheStartAndTimeScaleZeroHoldsTheTween) {
  toolkit::TweenScale* tween = toolkit::TweenScale::Begin(&widget->Owner(), 0.2f, {2, 2, 2});
  tween->delay = 0.5f;
  // 0.4 s is still inside the 0.5 s delay. The second at time scale 0 must not use the delay up,
  // and the last 0.5 s brings scaled time to 0.9 s, past delay plus duration (0.7 s).
  ui.world.Advance(0.4);
  EXPECT_EQ(widget->GetTransform().LocalScale(), engine::Vector3::One());
  engine::Time::SetTimeScale(0);
  ui.world.Advance(1);
  EXPECT_EQ(widget->GetTransform().LocalScale(), engine::Vector3::One());
  engine::Time::SetTimeScale(1);
  ui.world.Advance(0.5);
  EXPECT_EQ(widget->GetTransform().LocalScale(), (engine::Vector3{2, 2, 2}));
}

TEST_F(TweenTest, ATweenThatIgnoresTimeScaleRunsOnRealTime) {
  toolkit::TweenAlpha* tween = toolkit::TweenAlpha::Begin(&widget->Owner(), 0.2f, 0);
  tween->ignoreTimeScale = true;
  engine::Time::SetTimeScale(0);
  ui.world.Advance(0.5);
  EXPECT_EQ(widget->Alpha(), 0);
}

TEST_F(TweenTest, ARealTimeTweenPlayedAgainAfterAPauseStartsWhereItStopped) {
  toolkit::TweenAlpha* tween = toolkit::TweenAlpha::Begin(&widget->Owner(), 1, 0);
  tween->ignoreTimeScale = true;
  ui.world.Advance(1.5);
  ASSERT_EQ(widget->Alpha(), 0);
  ui.world.Advance(5);  // finished and disabled: the time that passes is not the tween's
  tween->PlayReverse();
  // Three frames are 0.05 s of a 1 s fade, so alpha is about 0.05. If the idle seconds counted,
  // the first frame would already finish the fade at 1.
  ui.Step(3);
  EXPECT_LT(widget->Alpha(), 0.1f);
}

TEST(PanelConstrainTest, AClippingPanelSpringsItsContentBackIntoView) {
  ToolkitWorld ui;
  engine::SceneObject* panelObject = ui.world.Create("Panel", ui.root);
  auto* panel = panelObject->AddComponent<toolkit::Panel>();
  panel->clipping = toolkit::Panel::Clipping::HardClip;
  panel->clipRect = {-100, -100, 200, 200};
  engine::SceneObject* content = ui.world.Create("Content", panelObject);
  content->AddComponent<toolkit::TextureWidget>()->SetSize(50, 50);
  content->GetTransform().SetLocalPosition({150, 0, 0});
  // The content is 50 wide around x = 150, so its right edge is at 175 and the panel ends at 100:
  // it has to move 75 to the left. Passing false starts a spring, which needs frames to arrive.
  EXPECT_TRUE(panel->ConstrainTargetToBounds(content->GetTransform(), false));
  ui.world.Advance(3);
  EXPECT_NEAR(content->GetTransform().LocalPosition().x, 75, 1e-3);
  EXPECT_FALSE(panel->ConstrainTargetToBounds(content->GetTransform(), true));

  content->GetTransform().SetLocalPosition({-300, 0, 0});
  // Passing true moves the content within the call, with no step: the left edge goes to -100, the
  // centre to -100 + 25 = -75.
  EXPECT_TRUE(panel->ConstrainTargetToBounds(content->GetTransform(), true));
  EXPECT_NEAR(content->GetTransform().LocalPosition().x, -75, 1e-3);
}
