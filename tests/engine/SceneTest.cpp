/*
 * Drives a test engine frame by frame to check scene loads, templates and object lookup. The
 * fixture registers scenes 0 and 1, and each builds one object, Content0 or Content1, whose
 * Recorder writes its lifecycle calls into the shared `calls`. LoadSceneNow gives a test its
 * starting scene at once, while LoadScene only queues a load that the next world.Step() carries
 * out. The results are then read from the call log, from handles or through Find.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Recorder.h"
#include "engine/SceneObject.h"
#include "support/TestWorld.h"

using namespace engine;
using test_components::Calls;
using test_components::Recorder;
using testing_support::TestWorld;

namespace {

class Scenes : public testing::Test {
 protected:
  // Declared before `world` and so destroyed after it, because the recorders hold its address and
  // can still write while the world is taken down.
  Calls calls;
  TestWorld world;
  Engine& engine = world.GetEngine();

  void SetUp() override {
    for (int index : {0, 1}) {
      // The index is captured by value: the builder runs when the scene is loaded, after the loop
      // variable is gone.
      engine.RegisterScene(index, "Scene" + std::to_string(index), [this, index](Scene& scene) {
        scene.CreateObject("Content" + std::to_string(index))->AddComponent<Recorder>(&calls, "s" + std::to_string(index));
      });
    }
  }
};

TEST_F(Scenes, ALoadRequestedDuringAFrameHappensAtItsEnd) {
  engine.LoadSceneNow(0);
  world.Step();
  // Drops what the load of scene 0 and its first frame recorded, so the comparison below covers
  // only the frame that ends with the switch.
  calls.clear();
  engine.LoadScene(1);
  EXPECT_TRUE(engine.IsSceneLoadPending());
  EXPECT_NE(engine.Find("Content0"), nullptr);
  world.Step();
  // Scene 0 gets its whole frame, then is disabled and destroyed before anything in scene 1
  // awakes. Scene 1 shows no Update yet, as it arrived after this frame's updates.
  EXPECT_EQ(calls, (Calls{"s0.Update", "s0.LateUpdate", "s0.OnDisable", "s0.OnDestroy", "s1.Awake", "s1.OnEnable"}));
  EXPECT_EQ(engine.ActiveScene().BuildIndex(), 1);
  EXPECT_EQ(engine.ActiveScene().Name(), "Scene1");
  EXPECT_EQ(engine.Find("Content0"), nullptr);
  EXPECT_NE(engine.Find("Content1"), nullptr);
}

TEST_F(Scenes, ObjectsKeptAcrossLoadsSurviveAndOthersDoNot) {
  engine.LoadSceneNow(0);
  SceneObject* keeper = world.Create("Keeper");
  SceneObject* keptChild = world.Create("KeptChild", keeper);
  SceneObject* child = world.Create("Child", world.Create("Plain"));
  // Handles are used because the load destroys some of these objects. A handle then tests false,
  // where a raw pointer would dangle.
  Handle<SceneObject> keeperHandle(keeper), keptChildHandle(keptChild), childHandle(child);
  keptChild->DontDestroyOnLoad();  // keeps its whole root
  engine.LoadScene(1);
  world.Step();
  EXPECT_TRUE(keeperHandle);
  EXPECT_TRUE(keptChildHandle);
  EXPECT_FALSE(childHandle);
  EXPECT_EQ(keeper->GetScene(), &engine.PersistentScene());
  EXPECT_EQ(engine.Find("Keeper/KeptChild"), keptChild);
}

TEST_F(Scenes, AnUnregisteredSceneIsReportedAndTheCurrentOneStays) {
  LogCapture log;
  engine.LoadSceneNow(0);
  engine.LoadScene(7);
  world.Step();
  EXPECT_TRUE(log.HasLine("Scene 7 is not registered"));
  EXPECT_NE(engine.Find("Content0"), nullptr);
}

// Copies `size` at the moment Awake runs, which tells three cases apart: -1 means Awake has not
// run, 0 means it ran before the field was set, and another value means it ran afterwards.
class Configured : public Component {
 public:
  int size = 0;
  int sizeSeenByAwake = -1;

 protected:
  void Awake() override { sizeSeenByAwake = size; }
};

TEST_F(Scenes, ATemplateInstantiatesUnderItsParentWithAwakeAfterItsFieldsAreSet) {
  const ObjectTemplate balloon("Balloon", [](SceneObject& o) {
    // The field is written after AddComponent returns, so Awake has to be held back until the
    // builder is done. Were it run inside AddComponent, sizeSeenByAwake would be 0 instead of 30.
    o.AddComponent<Configured>()->size = 30;
    o.CreateChild("Sprite")->AddComponent<Configured>()->size = 5;
  });
  SceneObject* parent = world.Create("Generator");
  SceneObject* first = balloon.Instantiate(parent);
  SceneObject* second = balloon.Instantiate(parent);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->Parent(), parent);
  EXPECT_EQ(first->Name(), "Balloon");
  EXPECT_EQ(first->GetComponent<Configured>()->sizeSeenByAwake, 30);
  EXPECT_EQ(first->Find("Sprite")->GetComponent<Configured>()->sizeSeenByAwake, 5);
  EXPECT_EQ(parent->ChildCount(), 2);
  // A default-constructed template has nothing to build and yields null, even with a valid parent.
  EXPECT_EQ(ObjectTemplate().Instantiate(parent), nullptr);
}

TEST_F(Scenes, ATemplateBuiltInactiveWaitsForActivationBeforeAwake) {
  const ObjectTemplate dormant("Burst", [](SceneObject& o) {
    // Switched off before the component is added, so Awake waits for SetActive(true). By then
    // `size` has gone from 2 to 4, and 4 is what Awake sees.
    o.SetActive(false);
    o.AddComponent<Configured>()->size = 2;
  });
  SceneObject* burst = dormant.Instantiate();
  auto* c = burst->GetComponent<Configured>();
  EXPECT_EQ(c->sizeSeenByAwake, -1);
  c->size = 4;
  burst->SetActive(true);
  EXPECT_EQ(c->sizeSeenByAwake, 4);
}

TEST_F(Scenes, FindWorksByNamePathSuffixAndTagAndSkipsInactiveObjects) {
  SceneObject* ui = world.Create("UI");
  SceneObject* panel = world.Create("Panel", ui);
  SceneObject* button = world.Create("Button", panel);
  SceneObject* other = world.Create("Button", world.Create("Other"));
  button->SetTag("Player");
  other->SetTag("Player");
  EXPECT_EQ(engine.Find("Panel"), panel);
  EXPECT_EQ(engine.Find("UI/Panel/Button"), button);
  EXPECT_EQ(engine.Find("Panel/Button"), button);
  EXPECT_EQ(engine.Find("Other/Button"), other);
  EXPECT_EQ(engine.Find("anel/Button"), nullptr);  // a suffix starts at a slash
  // The vectors are compared in order, so this also fixes the sequence of the results: `button`,
  // whose tree was created first, comes before `other`.
  EXPECT_EQ(engine.FindObjectsWithTag("Player"), (std::vector<SceneObject*>{button, other}));
  EXPECT_EQ(ui->Find("Panel/Button"), button);
  EXPECT_EQ(ui->FindInChildren("Button"), button);
  // Only the panel is switched off, yet the button below it drops out of the engine-wide searches
  // too, since an inactive ancestor makes it inactive.
  panel->SetActive(false);
  EXPECT_EQ(engine.Find("Panel/Button"), nullptr);
  EXPECT_EQ(engine.FindObjectsWithTag("Player"), (std::vector<SceneObject*>{other}));
  EXPECT_EQ(ui->Find("Panel/Button"), button);  // below an object, inactive ones count
}

TEST_F(Scenes, AnObjectMovedUnderAKeptObjectIsKeptWithItsWholeSubtree) {
  engine.LoadSceneNow(0);
  SceneObject* keeper = world.Create("Keeper");
  keeper->DontDestroyOnLoad();
  SceneObject* moved = world.Create("Moved");
  // Builds Moved > Child > Grandchild, so the check on the grandchild shows that the change of
  // scene reaches two levels below the object that was moved.
  SceneObject* grandchild = world.Create("Grandchild", world.Create("Child", moved));
  moved->SetParent(keeper);
  engine.LoadScene(1);
  world.Step();
  EXPECT_EQ(grandchild->GetScene(), &engine.PersistentScene());
  grandchild->SetParent(nullptr);  // becomes a root of the scene it belongs to
  EXPECT_EQ(engine.PersistentScene().FindRoot("Grandchild"), grandchild);
}

// Destroys another object when it goes.
class Takedown : public Component {
 public:
  SceneObject* other = nullptr;

 protected:
  void OnDestroy() override { Destroy(other); }
};

// The popup is asked to go twice, once by the unload and once by Takedown in the middle of that
// unload. The second request must not carry over into scene 0.
TEST_F(Scenes, AnObjectDestroyedByAnotherDuringTheUnloadLeavesTheNextSceneAlone) {
  engine.RegisterScene(2, "Popups", [](Scene& scene) {
    SceneObject* popup = scene.CreateObject("Popup");
    scene.CreateObject("Opener")->AddComponent<Takedown>()->other = popup;  // unloaded before its popup
  });
  engine.LoadSceneNow(2);
  engine.LoadScene(0);
  // The first step performs the load, and the other two give any leftover destruction time to show
  // itself in the new scene.
  world.Step(3);
  EXPECT_NE(engine.Find("Content0"), nullptr);
}

}  // namespace
