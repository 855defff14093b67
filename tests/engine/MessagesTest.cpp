/*
 * Checks how messages sent by name reach component methods: on one object, up through its parents,
 * down through its children, or after a delay through Invoke. Listener components write what they
 * receive into the list owned by the fixture, and Take() hands that list over and empties it, so a
 * check sees just the calls since the last Take(). Delayed calls come due only as TestWorld moves
 * its time forward, so the tests decide exactly when they run.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

using Heard = std::vector<std::string>;

class Listener : public Component {
 public:
  Listener(Heard* heard, std::string name) : _heard(heard), _name(std::move(name)) {}
  void Ping() { Note("Ping"); }
  void Flag(bool b) { Note(std::string("Flag ") + (b ? "on" : "off")); }
  void Count(int n) { Note("Count " + std::to_string(n)); }
  // Noted in tenths, cut to a whole number, so that 2.5 gives "Weigh 25" and no float formatting
  // gets into the expected text.
  void Weigh(float f) { Note("Weigh " + std::to_string(static_cast<int>(f * 10))); }
  void Say(const std::string& s) { Note("Say " + s); }
  void Point(Vector2 v) { Note("Point " + std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y))); }
  void Object(SceneObject* o) { Note("Object " + (o ? o->Name() : std::string("none"))); }
  void Peer(Listener* l) { Note("Peer " + (l ? l->_name : std::string("none"))); }
  const MessageTable* Messages() const override {
    // The handlers and the table are static because the caller receives a pointer that must
    // outlive this call.
    static constexpr MessageHandler handlers[] = {
        Handler<&Listener::Ping>("Ping"),   Handler<&Listener::Flag>("Flag"),   Handler<&Listener::Count>("Count"),
        Handler<&Listener::Weigh>("Weigh"), Handler<&Listener::Say>("Say"),     Handler<&Listener::Point>("Point"),
        Handler<&Listener::Object>("Object"), Handler<&Listener::Peer>("Peer"),
    };
    static constexpr MessageTable table{handlers};
    return &table;
  }

 private:
  void Note(const std::string& what) { _heard->push_back(_name + ": " + what); }
  Heard* _heard;
  std::string _name;
};

// Inherits Ping and adds its own Pong.
class LoudListener : public Listener {
 public:
  using Listener::Listener;
  // Goes through Ping, so a received Pong shows up in the list as "Ping".
  void Pong() { Ping(); }
  const MessageTable* Messages() const override {
    static constexpr MessageHandler handlers[] = {Handler<&LoudListener::Pong>("Pong")};
    // Chains to the base table, which is how "Say" is still found on a LoudListener. The call must
    // be qualified: a virtual one would come back here while this static is still being
    // initialized.
    static const MessageTable table{handlers, Listener::Messages()};
    return &table;
  }
};

class Messages : public testing::Test {
 protected:
  // Declared before the world, so it is destroyed after the components that hold a raw pointer to
  // it.
  Heard heard;
  TestWorld world;
  SceneObject* root = world.Create("Root");
  // Root has the children Middle and Sideline, and Leaf is a child of Middle.
  SceneObject* middle = world.Create("Middle", root);
  SceneObject* leaf = world.Create("Leaf", middle);
  SceneObject* sideline = world.Create("Sideline", root);
  void SetUp() override {
    for (SceneObject* o : {root, middle, leaf, sideline}) o->AddComponent<Listener>(&heard, o->Name());
  }
  Heard Take() { return std::exchange(heard, {}); }
};

TEST_F(Messages, EachFormReachesExactlyItsObjects) {
  leaf->SendMessage("Ping");
  EXPECT_EQ(Take(), (Heard{"Leaf: Ping"}));
  leaf->SendMessageUpwards("Ping");
  EXPECT_EQ(Take(), (Heard{"Leaf: Ping", "Middle: Ping", "Root: Ping"}));
  // Depth first: Leaf, below Middle, hears it before Middle's sibling Sideline.
  root->BroadcastMessage("Ping");
  EXPECT_EQ(Take(), (Heard{"Root: Ping", "Middle: Ping", "Leaf: Ping", "Sideline: Ping"}));
}

TEST_F(Messages, InactiveObjectsAreSkipped) {
  // Leaf is not switched off itself, but falls silent along with its parent.
  middle->SetActive(false);
  root->BroadcastMessage("Ping");
  EXPECT_EQ(Take(), (Heard{"Root: Ping", "Sideline: Ping"}));
  leaf->SendMessage("Ping");
  // The walk upwards does not stop at the inactive Leaf and Middle; Root above them still hears
  // it.
  leaf->SendMessageUpwards("Ping");
  EXPECT_EQ(Take(), (Heard{"Root: Ping"}));
}

TEST_F(Messages, EveryArgumentKindReachesItsHandler) {
  Listener* peer = sideline->GetComponent<Listener>();
  struct Case {
    const char* name;
    MessageArg arg;
    const char* heard;
  };
  // The Peer case passes a plain Component pointer, which has to be turned back into the Listener*
  // that the handler takes.
  const Case cases[] = {
      {"Flag", true, "Leaf: Flag on"},
      {"Count", 7, "Leaf: Count 7"},
      {"Weigh", 2.5f, "Leaf: Weigh 25"},
      {"Weigh", 3, "Leaf: Weigh 30"},  // a whole number fits a float handler
      {"Say", std::string("hello"), "Leaf: Say hello"},
      {"Point", Vector2{3, 4}, "Leaf: Point 3,4"},
      {"Object", sideline, "Leaf: Object Sideline"},
      {"Peer", static_cast<Component*>(peer), "Leaf: Peer Sideline"},
  };
  for (const Case& c : cases) {
    leaf->SendMessage(c.name, c.arg);
    EXPECT_EQ(Take(), (Heard{c.heard})) << c.name;
  }
}

TEST_F(Messages, AMissingHandlerIsSkippedSilentlyAndAWrongArgumentIsReported) {
  LogCapture log;
  leaf->SendMessage("Nobody");
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(log.Lines().empty());
  leaf->SendMessage("Count", std::string("seven"));
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(log.HasLine("Message Count to Component: the argument does not fit the handler"));
}

TEST_F(Messages, ADerivedClassKeepsItsBaseHandlers) {
  auto* loud = world.Create("Loud")->AddComponent<LoudListener>(&heard, "Loud");
  // Pong comes from LoudListener's own table, Say from the base table behind it.
  loud->Owner().SendMessage("Pong");
  loud->Owner().SendMessage("Say", std::string("hi"));
  EXPECT_EQ(Take(), (Heard{"Loud: Ping", "Loud: Say hi"}));
}

TEST_F(Messages, InvokeCallsTheHandlerAfterItsDelayOnlyOnItsComponent) {
  auto* target = leaf->GetComponent<Listener>();
  target->Invoke("Ping", 0.5f);
  target->Invoke("Ping", 1.0f);
  EXPECT_TRUE(target->IsInvoking("Ping"));
  world.Advance(0.45);
  EXPECT_TRUE(heard.empty());
  // Now at 0.55: past the first call, due at 0.5, but not the second, due at 1.0.
  world.Advance(0.1);
  EXPECT_EQ(Take(), (Heard{"Leaf: Ping"}));
  // Cancels the call still waiting for 1.0; the advance below runs to 1.55 and would have set it
  // off.
  target->CancelInvoke("Ping");
  EXPECT_FALSE(target->IsInvoking("Ping"));
  world.Advance(1);
  EXPECT_TRUE(heard.empty());
}

TEST_F(Messages, InvokeWaitsForScaledTimeAndDiesWithItsComponent) {
  auto* target = leaf->GetComponent<Listener>();
  // At scale 0 the delay does not run down, however far the world advances.
  world.GetEngine().GetTime().timeScale = 0;
  target->Invoke("Ping", 0.1f);
  world.Advance(1);
  EXPECT_TRUE(heard.empty());
  Destroy(target);
  // Gives the destruction its frame before time runs again, so the pending call has no component
  // left to run on.
  world.Step();
  world.GetEngine().GetTime().timeScale = 1;
  world.Advance(1);
  EXPECT_TRUE(heard.empty());
}

// Cancels another component's pending calls when its own call comes.
class Canceller : public Component {
 public:
  // Not owned; must be set before Cancel runs, which uses it unchecked.
  Component* other = nullptr;
  void Cancel() { other->CancelInvoke(); }
  const MessageTable* Messages() const override {
    static constexpr MessageHandler handlers[] = {Handler<&Canceller::Cancel>("Cancel")};
    static constexpr MessageTable table{handlers};
    return &table;
  }
};

TEST_F(Messages, ACallCancelledByAnotherCallDueInTheSameFrameDoesNotRun) {
  auto* canceller = root->AddComponent<Canceller>();
  canceller->other = leaf->GetComponent<Listener>();
  // Invoked first, so of two calls with the same delay this one runs first and must still stop the
  // Ping that is already due.
  canceller->Invoke("Cancel", 0.1f);
  canceller->other->Invoke("Ping", 0.1f);
  world.Advance(0.2);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
