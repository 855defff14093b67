/*
 * Pins down the order in which the engine calls components within a frame and over their lives,
 * and how it delivers the back key, defers destruction, survives exceptions and stores preferences
 * at its end. Recorders append entries such as "a.Awake" to one shared list, which the tests empty
 * and compare after each action. What happens at once is checked before the next step, and what
 * waits for a frame after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/FramePhases.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneObject.h"
#include "engine/Recorder.h"
#include "support/TestWorld.h"

using namespace engine;
using test_components::Calls;
using test_components::Recorder;
using testing_support::TestWorld;

namespace {

class LifeCycle : public testing::Test {
 protected:
  Calls calls;  // outlives the world, whose components write into it to the end
  TestWorld world;
  // Leaves the list empty, so each comparison covers only the calls made since the last one.
  Calls Take() { return std::exchange(calls, {}); }
};

TEST_F(LifeCycle, AwakeAndOnEnableWaitForTheBuildScopeThenStartPrecedesTheFirstUpdate) {
  SceneObject* object = world.Create("A");
  {
    Engine::BuildScope scope(world.GetEngine());
    object->AddComponent<Recorder>(&calls, "a");
    object->AddComponent<Recorder>(&calls, "b");
    EXPECT_TRUE(calls.empty());
  }
  // Closing the scope wakes the components one by one: the first is awake and enabled before the
  // second one's Awake.
  EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  world.Step();
  // Within a frame the phases go across all components instead: both have started before either
  // updates.
  EXPECT_EQ(Take(), (Calls{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
  world.Step();
  EXPECT_EQ(Take(), (Calls{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifeCycle, OutsideABuildScopeAwakeRunsAtOnce) {
  world.Create("A")->AddComponent<Recorder>(&calls, "a");
  EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
}

TEST_F(LifeCycle, UpdateRunsBeforeSequencesWhichRunBeforeLateUpdate) {
  auto* r = world.Create("A")->AddComponent<Recorder>(&calls, "a");
  struct Sequencer : Component {
    Calls* calls;
    explicit Sequencer(Calls* c) : calls(c) {}
    Sequence Run() {
      for (;;) {
        // Hands control back until the next frame, so the endless loop adds one entry per frame.
        co_await NextFrame();
        calls->push_back("sequence");
      }
    }
  };
  auto* s = r->Owner().AddComponent<Sequencer>(&calls);
  s->StartSequence(s->Run());
  world.Step();
  // Drops the first frame, with its Start call, so that only a settled frame is compared.
  Take();
  world.Step();
  EXPECT_EQ(Take(), (Calls{"a.Update", "sequence", "a.LateUpdate"}));
}

// Notes its back keys, whether it saw the key by polling, and runs an action on a press.
struct BackKeyRecorder : Recorder, BackKeyReceiver {
  using Recorder::Recorder;
  // A receiver that hears all gets the key in addition to the newest ordinary one and does not
  // take it away from that one.
  bool hearsAll = false;
  std::function<void()> onBack;
  void OnBackKey() override {
    Note("OnBackKey");
    if (onBack) onBack();
  }
  bool HearsEveryBackKey() const override { return hearsAll; }
  void Update() override {
    // Would add an entry if polling saw the key. It does not end in "Update", so the filter in the
    // test below keeps it, and the expected lists contain none.
    if (Input::Current().GetKeyDown(KeyCode::Escape)) Note("polled");
  }
};

TEST_F(LifeCycle, TheBackKeyGoesToTheNewestReceiverAndToThoseThatHearAllButNeverToAPoller) {
  auto add = [&](const char* name) { return world.Create(name)->AddComponent<BackKeyRecorder>(&calls, name); };
  add("screen");
  BackKeyRecorder* dialog = add("dialog");
  BackKeyRecorder* watcher = add("watcher");
  watcher->hearsAll = true;
  dialog->onBack = [&] { watcher->Owner().SetActive(false); };  // its turn in this frame goes too
  auto press = [&] {
    // Lets new receivers start and the release left from the previous press go by before the key
    // goes down again.
    world.Step();
    Take();
    world.GetEngine().GetInput().KeyDown(KeyCode::Escape);
    world.Step();
    world.GetEngine().GetInput().KeyUp(KeyCode::Escape);
    Calls seen = Take();
    std::erase_if(seen, [](const std::string& c) { return c.ends_with("Update"); });  // a poll stays in
    return seen;
  };
  // The watcher is the newest but hears all, so the dialog still gets the key. It switches the
  // watcher off before the watcher's turn, hence OnDisable and no OnBackKey for it.
  EXPECT_EQ(press(), (Calls{"dialog.OnBackKey", "watcher.OnDisable"}));
  watcher->Owner().SetActive(true);
  dialog->Owner().SetActive(false);  // the dialog goes: the screen has the key again
  EXPECT_EQ(press(), (Calls{"screen.OnBackKey", "watcher.OnBackKey"}));
}

// An advertisement shown as the screen beneath it is rebuilt stays the newest thing on screen.
TEST_F(LifeCycle, AReceiverThatOutlivesASceneLoadKeepsTheBackKeyOverTheNewScene) {
  world.GetEngine().RegisterScene(1, "Menu", [this](Scene& scene) {
    scene.CreateObject("menu")->AddComponent<BackKeyRecorder>(&calls, "menu");
  });
  // Objects of the persistent scene stay through LoadScene, so the overlay is older than the menu
  // built by the load and must still come before it.
  SceneObject* overlay = world.GetEngine().PersistentScene().CreateObject("overlay");
  overlay->AddComponent<BackKeyRecorder>(&calls, "overlay");
  world.GetEngine().LoadScene(1);
  world.Step(2);
  auto press = [&] {
    Take();
    world.GetEngine().GetInput().KeyDown(KeyCode::Escape);
    world.Step();
    world.GetEngine().GetInput().KeyUp(KeyCode::Escape);
    world.Step();
    Calls seen = Take();
    // Keeps only the key's deliveries, because switching objects off adds OnDisable entries that
    // do not matter here.
    std::erase_if(seen, [](const std::string& c) { return !c.ends_with("OnBackKey"); });
    return seen;
  };
  EXPECT_EQ(press(), (Calls{"overlay.OnBackKey"}));
  world.Create("dialog")->AddComponent<BackKeyRecorder>(&calls, "dialog");  // opened over both later
  EXPECT_EQ(press(), (Calls{"dialog.OnBackKey"}));
  world.GetEngine().Find("dialog")->SetActive(false);
  overlay->SetActive(false);
  // With both objects above it inactive, the menu is the newest receiver left.
  EXPECT_EQ(press(), (Calls{"menu.OnBackKey"}));
}

TEST_F(LifeCycle, AnInactiveObjectGetsNoAwakeUntilItIsActivated) {
  SceneObject* parent = world.Create("Parent");
  parent->SetActive(false);
  // The child itself is never switched off; its inactive parent alone holds back Awake.
  SceneObject* child = world.Create("Child", parent);
  child->AddComponent<Recorder>(&calls, "c");
  world.Step(2);
  EXPECT_TRUE(calls.empty());
  parent->SetActive(true);
  // Activation wakes it at once, without a frame, while Start still waits for the next step.
  EXPECT_EQ(Take(), (Calls{"c.Awake", "c.OnEnable"}));
  world.Step();
  EXPECT_EQ(Take(), (Calls{"c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifeCycle, DisablingDeactivatingAndDestroyingCallOnDisableAndOnDestroyOnce) {
  SceneObject* object = world.Create("A");
  auto* r = object->AddComponent<Recorder>(&calls, "a");
  world.Step();
  Take();
  r->SetEnabled(false);
  // A frame while disabled adds nothing to the list, neither Update nor LateUpdate.
  world.Step();
  r->SetEnabled(true);
  object->SetActive(false);
  object->SetActive(true);
  // Coming back brings only OnEnable: Awake and Start do not run a second time.
  EXPECT_EQ(Take(), (Calls{"a.OnDisable", "a.OnEnable", "a.OnDisable", "a.OnEnable"}));
  Destroy(object);
  EXPECT_TRUE(calls.empty());  // deferred to the end of the frame
  world.Step();
  // The object still has its full last frame before OnDisable and OnDestroy.
  EXPECT_EQ(Take(), (Calls{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifeCycle, AComponentAddedDuringUpdateStartsInTheNextFrame) {
  SceneObject* object = world.Create("A");
  auto* r = object->AddComponent<Recorder>(&calls, "a");
  world.Step();
  r->onNextUpdate = [&] { object->AddComponent<Recorder>(&calls, "late"); };
  Take();
  world.Step();
  // The newcomer wakes inside the running Update but also misses this frame's LateUpdate, since it
  // has not started yet.
  EXPECT_EQ(Take(), (Calls{"a.Update", "late.Awake", "late.OnEnable", "a.LateUpdate"}));
  world.Step();
  EXPECT_EQ(Take(), (Calls{"late.Start", "a.Update", "late.Update", "a.LateUpdate", "late.LateUpdate"}));
}

TEST_F(LifeCycle, ADestroyedObjectsHandlesReadEmptyAndItsChildrenGoWithIt) {
  SceneObject* parent = world.Create("Parent");
  SceneObject* child = world.Create("Child", parent);
  auto* r = child->AddComponent<Recorder>(&calls, "c");
  Handle<SceneObject> parentHandle(parent), childHandle(child);
  Handle<Recorder> componentHandle(r);
  Destroy(parent);
  // Until the frame ends the handles still read as alive, and only DestroyRequested tells that the
  // object is going.
  EXPECT_TRUE(childHandle);
  EXPECT_TRUE(parent->DestroyRequested());
  world.Step();
  EXPECT_FALSE(parentHandle);
  EXPECT_FALSE(childHandle);
  EXPECT_FALSE(componentHandle);
  EXPECT_EQ(componentHandle.Get(), nullptr);
  EXPECT_EQ(world.GetScene().RootCount(), 0);
}

TEST_F(LifeCycle, DestroyingAComponentKeepsItsObject) {
  SceneObject* object = world.Create("A");
  auto* r = object->AddComponent<Recorder>(&calls, "a");
  Handle<Recorder> handle(r);
  Destroy(r);
  world.Step();
  EXPECT_FALSE(handle);
  EXPECT_EQ(object->ComponentCount(), 0);
  // The object is still found by name, though its only component is gone.
  EXPECT_EQ(world.GetEngine().Find("A"), object);
}

TEST_F(LifeCycle, ADelayedDestroyWaitsForScaledTime) {
  SceneObject* object = world.Create("A");
  Handle<SceneObject> handle(object);
  Destroy(object, 0.5f);
  // 0.45 s falls short of the delay of 0.5 s; the further 0.1 s makes 0.55 and passes it.
  world.Advance(0.45);
  EXPECT_TRUE(handle);
  world.Advance(0.1);
  EXPECT_FALSE(handle);
}

// Throws in the one phase that `phase` names, so a test can choose where the failure happens.
class Thrower : public Component {
 public:
  int updates = 0;
  const char* phase = "Update";

 protected:
  void Start() override { Fail("Start"); }
  void Update() override {
    // Counted before the throw, so the number shows how often Update was entered even when it
    // fails each time.
    ++updates;
    Fail("Update");
  }

 private:
  void Fail(std::string_view now) const {
    if (now == phase) throw std::runtime_error("broken " + std::string(now));
  }
};

TEST_F(LifeCycle, AnExceptionInAComponentIsLoggedAndTheFrameGoesOn) {
  LogCapture log;
  SceneObject* object = world.Create("Bad");
  auto* thrower = object->AddComponent<Thrower>();
  // Added after the failing component, so its calls would be missing if the exception ended the
  // frame.
  object->AddComponent<Recorder>(&calls, "next");
  world.Step(2);
  // One line per frame: a failure does not disable the component, which is called again and fails
  // again.
  EXPECT_EQ(log.Count("Component.Update failed on Bad: broken Update"), 2);
  EXPECT_EQ(thrower->updates, 2);
  EXPECT_EQ(Take(), (Calls{"next.Awake", "next.OnEnable", "next.Start", "next.Update", "next.LateUpdate", "next.Update",
                           "next.LateUpdate"}));
}

TEST_F(LifeCycle, AComponentWhoseStartThrowsStillUpdates) {
  LogCapture log;
  Thrower* thrower;
  {
    Engine::BuildScope scope(world.GetEngine());
    thrower = world.Create("Bad")->AddComponent<Thrower>();
    thrower->phase = "Start";
  }
  world.Step(2);
  EXPECT_TRUE(log.HasLine("Component.Start failed on Bad: broken Start"));
  // Two updates in two frames: the first comes in the same frame as the failed Start.
  EXPECT_EQ(thrower->updates, 2);
}

// Once armed, switches its object back when the object is next switched.
class SwitchBack : public Component {
 public:
  bool armed = false;

 protected:
  void OnEnable() override { Flip(false); }
  void OnDisable() override { Flip(true); }

 private:
  void Flip(bool active) {
    // Disarms before switching, because SetActive leads straight to the opposite callback, which
    // would otherwise switch the object once more.
    if (std::exchange(armed, false)) Owner().SetActive(active);
  }
};

TEST_F(LifeCycle, AnObjectSwitchedBackByItsFirstComponentLeavesTheOthersInItsFinalState) {
  struct Case {
    const char* name;
    bool activeBefore;
  };
  for (const Case& c : {Case{"reactivated in OnDisable", true}, Case{"deactivated in OnEnable", false}}) {
    SCOPED_TRACE(c.name);
    SceneObject* object = world.Create(c.name);
    object->SetActive(c.activeBefore);
    auto* switcher = object->AddComponent<SwitchBack>();
    object->AddComponent<Recorder>(&calls, "next");
    Take();
    // Armed only now, so that its own OnEnable on being added to an active object does not set it
    // off.
    switcher->armed = true;
    // In the second case the components have not been awake yet: the switcher wakes first and
    // deactivates the object again, so the recorder gets not even Awake.
    object->SetActive(!c.activeBefore);
    EXPECT_EQ(object->ActiveSelf(), c.activeBefore);
    EXPECT_EQ(Take(), Calls{});  // the next component never saw the switch that was undone
  }
}

// Takes another component along when it stops, and schedules work as it goes.
class LastWords : public Component {
 public:
  Component* sibling = nullptr;
  int* lingered = nullptr;

 protected:
  void OnDisable() override {
    if (sibling) Destroy(sibling);
  }
  void OnDestroy() override {
    // Without a counter there is nothing to schedule, which is how the sibling test uses this
    // class.
    if (!lingered) return;
    StartSequence(Linger(lingered));
    // No method of that name exists here; the test only asks whether the call is still pending.
    Invoke("Anything", 0);
  }

 private:
  // Static and given only the counter, so the sequence itself uses nothing of the component that
  // started it.
  static Sequence Linger(int* lingered) {
    co_await NextFrame();
    ++*lingered;
  }
};

TEST_F(LifeCycle, AComponentDestroyedByItsSiblingOnTheWayOutIsDestroyedOnce) {
  SceneObject* object = world.Create("A");
  auto* r = object->AddComponent<Recorder>(&calls, "r");
  object->AddComponent<LastWords>()->sibling = r;  // destroyed first, the last of its object
  Take();
  Destroy(object);
  // The recorder is asked for twice, with its object and by its sibling's OnDisable. The second
  // frame would show an end that ran again.
  world.Step(2);
  EXPECT_EQ(Take(), (Calls{"r.Start", "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifeCycle, NothingStartedInOnDestroyOutlivesTheComponent) {
  int lingered = 0;
  auto* dying = world.Create("A")->AddComponent<LastWords>();
  dying->lingered = &lingered;
  const Component* gone = dying;
  Destroy(dying);
  // The sequence would count up one frame after it started, so three frames leave it time to show
  // itself.
  world.Step(3);
  EXPECT_EQ(lingered, 0);
  EXPECT_FALSE(world.GetEngine().IsInvoking(gone, {}));  // compares the address only
}

TEST(EngineEnd, StoresWhatWasSetButNotFlushedAndHasClosedTheDatabaseWhenItIsGone) {
  // Declared before the world's block, so the folder is still there when the database is looked at
  // afterwards.
  testing_support::TempDir dir;
  const std::filesystem::path data = dir.Path() / "data";
  {
    testing_support::TestWorldOptions options;
    options.dataDir = data;
    TestWorld world(options);
    world.GetEngine().Prefs().SetInt("RCNT", 7);  // stored without a flush
  }
  // Closed: the write-ahead log is copied into the database and removed.
  EXPECT_FALSE(std::filesystem::exists(data / "preferences.sqlite-wal"));
  // Opened only after the log has been checked for, since opening the database may create a new
  // one. A fresh store can know the value only from the file.
  EXPECT_EQ(PreferenceStore(data / "preferences.sqlite").GetInt("RCNT"), 7);
}

}  // namespace
