/*
 * Walks one component through its whole life and checks the order of its callbacks at each stage.
 * Callbacks, a message handler and a coroutine all append to one shared list, which the test
 * compares and clears between stages. The stages build on each other: the sequence must be waiting
 * when the object is deactivated, and the object is destroyed last.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Points at the running test's local list. The callbacks use it unchecked, so it must be set
// before a Recorder exists and cleared only once the last one is gone.
std::vector<std::string>* gCalls = nullptr;

class Recorder : public Component {
 public:
  std::string tag;
  void Awake() override { gCalls->push_back(tag + ".Awake"); }
  void OnEnable() override { gCalls->push_back(tag + ".OnEnable"); }
  void Start() override { gCalls->push_back(tag + ".Start"); }
  void Update() override { gCalls->push_back(tag + ".Update"); }
  void LateUpdate() override { gCalls->push_back(tag + ".LateUpdate"); }
  void OnDisable() override { gCalls->push_back(tag + ".OnDisable"); }
  void OnDestroy() override { gCalls->push_back(tag + ".OnDestroy"); }
  void Ping(int n) { gCalls->push_back(tag + ".Ping" + std::to_string(n)); }
  const MessageTable* Messages() const override {
    // Binds the name "Ping" to the method. Both tables are static, so the returned pointer stays
    // valid after the call.
    static constexpr MessageHandler handlers[] = {Handler<&Recorder::Ping>("Ping")};
    static constexpr MessageTable table{handlers};
    return &table;
  }
  Sequence Steps() {
    // Lives in the coroutine's frame, so it also runs when the sequence is stopped halfway. Here
    // that happens during the one-second wait, and "seq2" is never reached.
    auto guard = ScopeGuard([this] { gCalls->push_back(tag + ".cleanup"); });
    gCalls->push_back(tag + ".seq0");
    co_await NextFrame();
    gCalls->push_back(tag + ".seq1");
    co_await Seconds(1.0f);
    gCalls->push_back(tag + ".seq2");
  }
};

TEST(EngineSmoke, LifeCycleSequencesMessagesAndDestroyWorkTogether) {
  std::vector<std::string> calls;
  gCalls = &calls;
  TestWorld world;
  SceneObject* o = world.Create("A");
  Recorder* r;
  {
    Engine::BuildScope scope(world.GetEngine());
    r = o->AddComponent<Recorder>();
    r->tag = "a";
    EXPECT_TRUE(calls.empty());
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  calls.clear();
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
  calls.clear();
  r->StartSequence(r->Steps());
  o->SendMessage("Ping", 7);
  o->SendMessage("Missing");
  // "seq0" is already there because a sequence runs up to its first wait as soon as it is started.
  // The message nobody handles adds nothing.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.seq0", "a.Ping7"}));
  calls.clear();
  world.Step();
  // Searches rather than compares, because the same frame also records Update and LateUpdate.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "a.seq1"), calls.end());
  calls.clear();
  Handle<Recorder> handle(r);
  o->SetActive(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable", "a.cleanup"}));
  world.GetEngine().Destroy(o);
  // Destroying only marks the object; the handle empties once the next frame has run.
  EXPECT_TRUE(handle);
  world.Step();
  EXPECT_FALSE(handle);
  gCalls = nullptr;
}

}  // namespace
