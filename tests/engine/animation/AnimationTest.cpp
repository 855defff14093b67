#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/animation/AlphaTarget.h"
#include "engine/animation/Animation.h"
#include "engine/fakes/FakeBackend.h"

using namespace engine;
using Property = AnimationClip::Property;
using WrapMode = AnimationClip::WrapMode;

namespace {

class Fader : public Component, public AlphaTarget {
 public:
  float alpha = 1;
  void SetAlpha(float a) override { alpha = a; }
  float GetAlpha() const override { return alpha; }
};

class EventLog : public Component {
 public:
  std::vector<std::string> calls;
  std::function<void()> onHit;
  void Hit() {
    calls.push_back("Hit");
    if (onHit) onHit();
  }
  void Say(std::string text) { calls.push_back("Say " + text); }
  void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
  void Weigh(float w) { calls.push_back("Weigh " + FloatText(w)); }
  static std::string FloatText(float w) { return std::to_string(static_cast<int>(w * 100)); }
  const MessageTable* Messages() const override {
    static constexpr MessageHandler handlers[] = {Handler<&EventLog::Hit>("Hit"), Handler<&EventLog::Say>("Say"),
                                                  Handler<&EventLog::Count>("Count"), Handler<&EventLog::Weigh>("Weigh")};
    static constexpr MessageTable table{handlers};
    return &table;
  }
};

// Quarter-second frames: a clip of one second takes exactly four steps.
class AnimationPlay : public testing::Test {
 protected:
  fakes::FakeWorld world{{.frameSecs = 0.25}};
  SceneObject* card = world.Create("Card");
  Animation* animation = card->AddComponent<Animation>();
  EventLog* log = card->AddComponent<EventLog>();

  static std::shared_ptr<AnimationClip> Slide(std::string name = "Slide", WrapMode mode = WrapMode::Once) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), mode);
    clip->AddCurve("", Property::PositionX, AnimationCurve::Linear({{0, 0}, {1, 4}}));
    return clip;
  }
  float X() const { return card->GetTransform().LocalPosition().x; }
  std::vector<float> PlayAndRecordX(int frames) {
    std::vector<float> xs;
    for (int i = 0; i < frames; ++i) {
      world.Step();
      xs.push_back(X());
    }
    return xs;
  }
};

TEST_F(AnimationPlay, ForwardFromTheStartShowsTheFirstPoseThenAdvancesAndStopsOnTheFinalPose) {
  animation->clip = Slide();
  ASSERT_TRUE(animation->Play());
  EXPECT_EQ(PlayAndRecordX(5), (std::vector<float>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_FLOAT_EQ(animation->GetState()->time, 0);  // a finished clip rewinds
  world.Step();
  EXPECT_FLOAT_EQ(X(), 4);  // the final pose stays
}

TEST_F(AnimationPlay, BackwardFromTheEndRunsThePoseBackToTheStart) {
  animation->clip = Slide();
  AnimationState* state = animation->GetState("");
  ASSERT_NE(state, nullptr);
  state->speed = -1;
  state->time = state->Length();
  animation->Play();
  EXPECT_EQ(PlayAndRecordX(5), (std::vector<float>{4, 3, 2, 1, 0}));
  EXPECT_FALSE(animation->IsPlaying("Slide"));
}

TEST_F(AnimationPlay, ClipsAdvanceByScaledTime) {
  animation->clip = Slide();
  animation->Play();
  world.Step();
  Time::SetTimeScale(0.5f);
  EXPECT_EQ(PlayAndRecordX(2), (std::vector<float>{0.5f, 1}));
  Time::SetTimeScale(0);
  EXPECT_EQ(PlayAndRecordX(2), (std::vector<float>{1, 1}));
  EXPECT_TRUE(animation->IsPlaying());
}

TEST_F(AnimationPlay, LoopStartsOverAndClampForeverHoldsTheEndWhilePlaying) {
  animation->AddClip(Slide("Loop", WrapMode::Loop));
  animation->AddClip(Slide("Hold", WrapMode::ClampForever));
  animation->Play("Loop");
  EXPECT_EQ(PlayAndRecordX(7), (std::vector<float>{0, 1, 2, 3, 0, 1, 2}));
  EXPECT_TRUE(animation->IsPlaying("Loop"));
  animation->Play("Hold");
  EXPECT_FALSE(animation->IsPlaying("Loop"));
  EXPECT_EQ(PlayAndRecordX(4), (std::vector<float>{0, 1, 2, 3}));
  EXPECT_EQ(PlayAndRecordX(3), (std::vector<float>{4, 4, 4}));
  EXPECT_TRUE(animation->IsPlaying("Hold"));
}

TEST_F(AnimationPlay, CurvesReachChildrenByPathAndDriveEveryTransformPropertyAndAlpha) {
  SceneObject* image = world.Create("Image", card);
  SceneObject* inner = world.Create("Inner", image);
  auto* fader = inner->AddComponent<Fader>();
  auto clip = std::make_shared<AnimationClip>("Pose");
  const auto to = [](float v) { return AnimationCurve::Linear({{0, 0}, {1, v}}); };
  clip->AddCurve("Image", Property::PositionY, to(2))
      .AddCurve("Image", Property::PositionZ, to(3))
      .AddCurve("Image", Property::ScaleX, to(4))
      .AddCurve("Image", Property::ScaleY, to(5))
      .AddCurve("Image", Property::ScaleZ, to(6))
      .AddCurve("Image/Inner", Property::RotationZ, to(90))
      .AddCurve("Image/Inner", Property::Alpha, to(0.5f))
      .AddCurve("Missing/Child", Property::PositionX, to(1));
  animation->AddClip(clip);
  animation->Play("Pose");
  world.Step(5);
  EXPECT_EQ(image->GetTransform().LocalPosition(), (Vector3{0, 2, 3}));
  EXPECT_EQ(image->GetTransform().LocalScale(), (Vector3{4, 5, 6}));
  EXPECT_EQ(inner->GetTransform().LocalEulerAngles(), (Vector3{0, 0, 90}));
  EXPECT_FLOAT_EQ(fader->alpha, 0.5f);
  EXPECT_EQ(card->GetTransform().LocalPosition(), (Vector3{0, 0, 0}));
}

TEST_F(AnimationPlay, PlayingAnUnknownClipWarnsAndPlaysNothing) {
  LogCapture capture;
  EXPECT_FALSE(animation->Play("Nope"));
  EXPECT_TRUE(capture.HasLine("Animation: no clip \"Nope\" on Card"));
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_EQ(animation->GetState("Nope"), nullptr);
}

TEST_F(AnimationPlay, ADisabledComponentHoldsItsClips) {
  animation->clip = Slide();
  animation->Play();
  world.Step(2);
  animation->SetEnabled(false);
  world.Step(2);
  EXPECT_FLOAT_EQ(X(), 1);
  animation->SetEnabled(true);
  world.Step();
  EXPECT_FLOAT_EQ(X(), 2);
}

// ---- events ----

std::shared_ptr<AnimationClip> EventClip(WrapMode mode = WrapMode::Once) {
  auto clip = std::make_shared<AnimationClip>("Events", mode);
  clip->SetLength(1);
  clip->AddEvent(0.5f, "Say", std::string("middle"))
      .AddEvent(0, "Hit")
      .AddEvent(0.75f, "Weigh", 0.25f)
      .AddEvent(1, "Count", 3)
      .AddEvent(0.5f, "Unknown");
  return clip;
}

TEST_F(AnimationPlay, EventsFireOnceEachInOrderWithTheirArguments) {
  animation->clip = EventClip();
  animation->Play();
  world.Step();
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Hit"}));
  world.Step(6);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Hit", "Say middle", "Weigh 25", "Count 3"}));
}

TEST_F(AnimationPlay, EventsPassedInOneLongFrameAllFireInOrder) {
  animation->clip = EventClip();
  animation->Play();
  world.Step();
  animation->GetState()->speed = 8;
  world.Step();
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Hit", "Say middle", "Weigh 25", "Count 3"}));
  EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(AnimationPlay, BackwardPlayFiresTheEventsInReverse) {
  animation->clip = EventClip();
  AnimationState* state = animation->GetState();
  state->speed = -1;
  state->time = 1;
  animation->Play();
  world.Step(6);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Count 3", "Weigh 25", "Say middle", "Hit"}));
}

TEST_F(AnimationPlay, ALoopFiresItsEventsEveryRoundEvenWhenAFrameSpansSeveral) {
  animation->clip = EventClip(WrapMode::Loop);
  animation->Play();
  world.Step();
  log->calls.clear();
  animation->GetState()->speed = 10;  // 2.5 rounds in one frame: from 0 to 0.5
  world.Step();
  const std::vector<std::string> round = {"Say middle", "Weigh 25", "Count 3", "Hit"};
  std::vector<std::string> expected;
  for (int i = 0; i < 2; ++i) expected.insert(expected.end(), round.begin(), round.end());
  expected.push_back("Say middle");
  EXPECT_EQ(log->calls, expected);
  EXPECT_FLOAT_EQ(animation->GetState()->time, 0.5f);
}

TEST_F(AnimationPlay, AnEventHandlerThatStopsTheClipDropsTheRestOfItsStep) {
  auto clip = std::make_shared<AnimationClip>("Stopper");
  clip->AddEvent(0.25f, "Hit").AddEvent(0.5f, "Say", std::string("late"));
  animation->clip = clip;
  log->onHit = [this] { animation->Stop(); };
  animation->Play();
  world.Step();
  animation->GetState()->speed = 4;
  world.Step(3);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Hit"}));
  EXPECT_FALSE(animation->IsPlaying());
}

}  // namespace
