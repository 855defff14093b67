/*
 * Checks how coroutine sequences wait, nest, stop and fail. A test starts one through
 * StartSequence, which runs it at once up to its first wait, and then steps the world so that it
 * resumes. What happened is read from traces the coroutines leave: frame numbers in
 * `resumedFrames`, lines in `calls`, and flags set by scope guards. The guards live in the
 * coroutine frames, so they fire when a sequence finishes, throws or is broken off.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Recorder.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "support/TestWorld.h"
#include "support/NamedCase.h"

using namespace engine;
using test_components::Calls;
using test_components::Recorder;
using testing_support::TestWorld;

namespace {

using testing_support::PrintTo;

// Runs the awaitable made by `wait` once and notes the frame in which the sequence went on.
class Waiter : public Component {
 public:
  std::vector<int> resumedFrames;
  bool cleanedUp = false;
  // Filled in by the test once StartSequence has returned. StopsItself reads it only after its
  // first wait, when the value is in place.
  SequenceId id = 0;

  // The awaitable is taken by value so that it lives in the coroutine frame; a reference to the
  // caller's temporary would dangle after the first suspension.
  template <class Awaitable>
  Sequence WaitOnce(Awaitable wait) {
    ScopeGuard guard([this] { cleanedUp = true; });
    co_await std::move(wait);
    resumedFrames.push_back(Time::FrameCount());
  }
  // The coroutine frame keeps only a reference to `calls`, so the log must outlive the sequence.
  Sequence Child(Calls& calls) {
    calls.push_back("child starts");
    co_await NextFrame();
    calls.push_back("child ends");
  }
  Sequence Parent(Calls& calls) {
    ScopeGuard guard([&calls] { calls.push_back("parent cleanup"); });
    calls.push_back("parent starts");
    co_await Child(calls);
    calls.push_back("parent goes on");
    co_await NextFrame();
    calls.push_back("parent ends");
  }
  Sequence Forever() {
    ScopeGuard guard([this] { cleanedUp = true; });
    // Has no way out of its own, so `cleanedUp` can become true only when someone breaks the
    // sequence off.
    for (;;) co_await NextFrame();
  }
  Sequence StopsItself() {
    ScopeGuard guard([this] { cleanedUp = true; });
    // Gives the caller a chance to store `id` first. Without this wait the body would reach
    // StopSequence while `id` was still 0.
    co_await NextFrame();
    StopSequence(id);
    resumedFrames.push_back(-1);  // still runs: the stop takes effect at the next wait
    co_await NextFrame();
    resumedFrames.push_back(-2);
  }
  Sequence Throws() {
    ScopeGuard guard([this] { cleanedUp = true; });
    co_await NextFrame();
    throw std::runtime_error("sequence broke");
  }
  Sequence ConditionThrows() {
    ScopeGuard guard([this] { cleanedUp = true; });
    // The start frame is captured when the wait is made, and the condition throws only in a later
    // one. The exception therefore arises while the sequence is waiting, not while it is being
    // started.
    co_await Until([startFrame = Time::FrameCount()] {
      if (Time::FrameCount() > startFrame) throw std::runtime_error("sequence broke");
      return false;
    });
  }
};

testing_support::TestWorldOptions QuarterSecondFrames() {
  testing_support::TestWorldOptions options;
  // A quarter is exact in binary floating point, so four frames add up to exactly one second and
  // the expected frame numbers do not hang on rounding.
  options.frameSecs = 0.25;
  return options;
}

class Sequences : public testing::Test {
 protected:
  Calls calls;  // outlives the world, whose components write into it to the end
  TestWorld world{QuarterSecondFrames()};
  // Member initialisers run in declaration order, so `world`, `object` and `waiter` must stay in
  // this order: each is made from the one before.
  SceneObject* object = world.Create("Runner");
  Waiter* waiter = object->AddComponent<Waiter>();
};

struct WaitCase {
  const char* name;
  std::function<Sequence(Waiter&)> start;
  float timeScale;
  int resumeFrame;  // frames counted from 1; the sequence starts before frame 1
};

class SequenceWaits : public Sequences, public testing::WithParamInterface<WaitCase> {};

TEST_P(SequenceWaits, ResumeInTheRightFrame) {
  Time::SetTimeScale(GetParam().timeScale);
  waiter->StartSequence(GetParam().start(*waiter));
  // Twelve frames are more than the latest expected resume, frame 8. Comparing with a one-element
  // vector then also shows that the sequence went on just once.
  world.Step(12);
  EXPECT_EQ(waiter->resumedFrames, (std::vector<int>{GetParam().resumeFrame}));
  EXPECT_TRUE(waiter->cleanedUp);
}

// Frames last 0.25 s, so Seconds(1) resumes in frame 4. At half speed each frame counts 0.125 s,
// which makes it frame 8. RealSeconds(1) still takes 4 frames at scale 0, where Seconds would
// never end. Zero seconds does not resume inside StartSequence but in frame 1, like NextFrame.
INSTANTIATE_TEST_SUITE_P(
    Cases, SequenceWaits,
    testing::Values(WaitCase{"NextFrame", [](Waiter& w) { return w.WaitOnce(NextFrame()); }, 1, 1},
                    WaitCase{"OneSecond", [](Waiter& w) { return w.WaitOnce(Seconds(1)); }, 1, 4},
                    WaitCase{"OneSecondAtHalfSpeed", [](Waiter& w) { return w.WaitOnce(Seconds(1)); }, 0.5f, 8},
                    WaitCase{"ZeroSecondsStillWaitsAFrame", [](Waiter& w) { return w.WaitOnce(Seconds(0)); }, 1, 1},
                    WaitCase{"RealSecondsIgnoreTheTimeScale", [](Waiter& w) { return w.WaitOnce(RealSeconds(1)); }, 0, 4},
                    WaitCase{"UntilTheConditionHolds",
                             [](Waiter& w) { return w.WaitOnce(Until([] { return Time::FrameCount() >= 5; })); }, 1, 5},
                    WaitCase{"EndOfFrameIsTheSameFrame", [](Waiter& w) { return w.WaitOnce(EndOfFrame()); }, 1, 1}),
    testing_support::CaseName());

TEST_F(Sequences, ScaledSecondsHoldWhileTimeStands) {
  Time::SetTimeScale(0);
  waiter->StartSequence(waiter->WaitOnce(Seconds(0.5f)));
  // Ten frames at scale 0 add nothing to the half second. The two quarter-second frames that
  // follow complete it, in frame 12.
  world.Step(10);
  EXPECT_TRUE(waiter->resumedFrames.empty());
  Time::SetTimeScale(1);
  world.Step(2);
  EXPECT_EQ(waiter->resumedFrames, (std::vector<int>{12}));
}

TEST_F(Sequences, EndOfFrameWaitsResumeAfterLateUpdate) {
  object->AddComponent<Recorder>(&calls, "r");
  // Lets the recorder get through its start-up calls, which are then cleared, so only one plain
  // frame is compared.
  world.Step();
  calls.clear();
  struct EndOfFrameNoter : Component {
    Sequence Run(Calls& calls) {
      co_await EndOfFrame();
      calls.push_back("end of frame");
    }
  };
  auto* noter = object->AddComponent<EndOfFrameNoter>();
  noter->StartSequence(noter->Run(calls));
  world.Step();
  EXPECT_EQ(calls, (Calls{"r.Update", "r.LateUpdate", "end of frame"}));
}

TEST_F(Sequences, ANestedSequenceRunsToItsEndBeforeItsParentGoesOn) {
  waiter->StartSequence(waiter->Parent(calls));
  // Nothing has been stepped yet: the parent ran into the child, and the child up to its first
  // wait, before StartSequence returned.
  EXPECT_EQ(calls, (Calls{"parent starts", "child starts"}));
  world.Step();
  // The child's end and the parent's next line fall in the same frame, so returning from a nested
  // sequence costs no extra frame.
  EXPECT_EQ(calls, (Calls{"parent starts", "child starts", "child ends", "parent goes on"}));
  world.Step();
  // The guard is destroyed as the parent's body is left, after its last statement, so its line
  // closes the log.
  EXPECT_EQ(calls.back(), "parent cleanup");
  EXPECT_EQ(calls[calls.size() - 2], "parent ends");
}

// One way of breaking a sequence off. Every `stop` gets the same four arguments and ignores those
// it has no use for.
struct StopCase {
  const char* name;
  std::function<void(TestWorld&, SceneObject*, Waiter*, SequenceId)> stop;
};

class SequenceStops : public Sequences, public testing::WithParamInterface<StopCase> {};

TEST_P(SequenceStops, RunTheCleanUpsOfASequenceBrokenOff) {
  const SequenceId id = waiter->StartSequence(waiter->Forever());
  world.Step(2);
  ASSERT_FALSE(waiter->cleanedUp);
  ASSERT_TRUE(waiter->IsSequenceRunning(id));
  // The waiter is read again below only if the handle says it still exists, which keeps the test
  // usable for a stop that destroys the component.
  Handle<Waiter> alive(waiter);
  GetParam().stop(world, object, waiter, id);
  if (alive) {
    EXPECT_TRUE(waiter->cleanedUp);
    EXPECT_FALSE(waiter->IsSequenceRunning(id));
  }
  world.Step(2);
  EXPECT_EQ(world.GetEngine().Sequences().RunningCount(waiter), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SequenceStops,
    testing::Values(StopCase{"StopSequence", [](TestWorld&, SceneObject*, Waiter* w, SequenceId id) { w->StopSequence(id); }},
                    StopCase{"StopAllSequences", [](TestWorld&, SceneObject*, Waiter* w, SequenceId) { w->StopAllSequences(); }},
                    StopCase{"ObjectDeactivated", [](TestWorld&, SceneObject* o, Waiter*, SequenceId) { o->SetActive(false); }},
                    StopCase{"ParentDeactivated",
                             [](TestWorld& world, SceneObject* o, Waiter*, SequenceId) {
                               SceneObject* parent = world.Create("Parent");
                               o->SetParent(parent);
                               parent->SetActive(false);
                             }},
                    StopCase{"ComponentDisabledDoesNotStopIt",
                             [](TestWorld&, SceneObject*, Waiter* w, SequenceId id) {
                               // Disabling the component leaves its sequences running, unlike
                               // deactivating its object. The case then stops the sequence by id,
                               // because the shared checks expect it to be over.
                               w->SetEnabled(false);
                               EXPECT_TRUE(w->IsSequenceRunning(id));
                               w->StopSequence(id);
                             }}),
    testing_support::CaseName());

TEST_F(Sequences, ADestroyedComponentsSequencesStopAndCleanUp) {
  // Kept in the test rather than in the component, so it can be read after the component is gone.
  bool cleaned = false;
  struct Flagger : Component {
    Sequence Run(bool& flag) {
      ScopeGuard guard([&flag] { flag = true; });
      for (;;) co_await NextFrame();
    }
  };
  auto* flagger = object->AddComponent<Flagger>();
  flagger->StartSequence(flagger->Run(cleaned));
  world.Step();
  Destroy(flagger);
  world.Step();
  EXPECT_TRUE(cleaned);
}

TEST_F(Sequences, ASequenceThatStopsItselfEndsAtItsNextWait) {
  waiter->id = waiter->StartSequence(waiter->StopsItself());
  world.Step(3);
  // The -1 proves that the body ran on past StopSequence, and the missing -2 that it did not get
  // beyond the next wait.
  EXPECT_EQ(waiter->resumedFrames, (std::vector<int>{-1}));
  EXPECT_TRUE(waiter->cleanedUp);
}

TEST_F(Sequences, AnExceptionInASequenceOrItsConditionIsLoggedAndEndsOnlyThatSequence) {
  // Both coroutines have the same signature, so a list of member pointers can run one body and one
  // condition that throw through the same checks.
  for (auto start : {&Waiter::Throws, &Waiter::ConditionThrows}) {
    LogCapture log;
    calls.clear();
    auto* thrower = world.Create("Thrower")->AddComponent<Waiter>();
    // The recorder sits on the same object as the failing sequence. Its two LateUpdate calls in
    // two steps show that the frame went on after the exception.
    thrower->Owner().AddComponent<Recorder>(&calls, "r");
    thrower->StartSequence((thrower->*start)());
    world.Step(2);
    EXPECT_TRUE(log.HasLine("Exception in timed sequence: sequence broke"));
    EXPECT_TRUE(thrower->cleanedUp);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.LateUpdate"), 2);
    thrower->Owner().SetActive(false);  // out of the next case's way
  }
}

TEST_F(Sequences, ASequenceOnAnInactiveObjectDoesNotStart) {
  LogCapture log;
  object->SetActive(false);
  // An id of 0 stands for no sequence: the coroutine object was made, but the engine declined to
  // run it.
  EXPECT_EQ(waiter->StartSequence(waiter->Forever()), 0u);
  EXPECT_TRUE(log.HasLine("Timed sequence not started: Runner is inactive"));
}

}  // namespace
