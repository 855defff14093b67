/*
 * Tests check boxes alone and in radio groups: which box ends up checked, what is stored under a
 * preference key, and which messages go out. Each box reports its state to a shared receiver, once
 * when it starts and again when a click changes it. Boxes are built inside a BuildScope so that
 * their fields are set before they start, and world.Step() then lets them report their start
 * state.
 */
#include "app/launch/ProcessState.h"
#include "app/ui/MyUICheckbox.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/PreferenceStore.h"
#include "support/TestWorld.h"
#include "toolkit/SpriteWidget.h"

using app::MyUICheckbox;
using testing_support::TestWorld;

namespace {

// Records the check boxes' messages and what MyUICheckbox::Current() was during each.
class CheckReceiver : public engine::Component {
 public:
  std::vector<bool> states;
  std::vector<MyUICheckbox*> currents;
  void OnActivate(bool state) {
    states.push_back(state);
    // Current() has to be read inside the handler, because it is null again once the message is
    // over.
    currents.push_back(MyUICheckbox::Current());
  }
  // Makes OnActivate reachable by its message name. The table is static, so the returned pointer
  // stays valid after the call.
  const engine::MessageTable* Messages() const override {
    static constexpr engine::MessageHandler handlers[] = {engine::Handler<&CheckReceiver::OnActivate>("OnActivate")};
    static constexpr engine::MessageTable table{handlers};
    return &table;
  }
};

class MyUICheckboxTest : public ::testing::Test {
 protected:
  MyUICheckboxTest() {
    app::ResetProcessState();
    receiver = world.Create("Receiver")->AddComponent<CheckReceiver>();
  }
  // The radio root serves as both parent and group. Passing nullptr gives a box that stands alone,
  // and an empty key one that stores nothing.
  MyUICheckbox* MakeBox(std::string name, engine::SceneObject* radioRoot, bool startsChecked, std::string key = {}) {
    engine::Engine::BuildScope scope(world.GetEngine());
    auto* object = world.Create(std::move(name), radioRoot);
    auto* mark = world.Create("Mark", object)->AddComponent<toolkit::SpriteWidget>();
    auto* box = object->AddComponent<MyUICheckbox>();
    box->checkSprite = mark;
    // Without a tween the mark's alpha is 0 or 1 right after a click, so tests can check it
    // without advancing time.
    box->instantTween = true;
    box->radioButtonRoot = radioRoot;
    box->startsChecked = startsChecked;
    box->eventReceiver = &receiver->Owner();
    box->playerPrefsKey = std::move(key);
    return box;
  }
  void Click(MyUICheckbox* box) { box->Owner().SendMessage("OnClick"); }

  TestWorld world;
  CheckReceiver* receiver;
};

// Only the second box is clicked. The first loses its check through the shared root, and both
// marks follow at once.
TEST_F(MyUICheckboxTest, CheckingARadioButtonUnchecksTheOthers) {
  auto* root = world.Create("Group");
  auto* first = MakeBox("First", root, true);
  auto* second = MakeBox("Second", root, false);
  auto* third = MakeBox("Third", root, false);
  world.Step();
  Click(second);
  EXPECT_FALSE(first->IsChecked());
  EXPECT_TRUE(second->IsChecked());
  EXPECT_FALSE(third->IsChecked());
  EXPECT_EQ(first->checkSprite->Alpha(), 0);
  EXPECT_EQ(second->checkSprite->Alpha(), 1);
}

// The same click on the same box has two outcomes. It is ignored while one box of the group must
// stay checked, and unchecks the box once optionCanBeNone is set.
TEST_F(MyUICheckboxTest, ACheckedRadioButtonIsUncheckedByAClickOnlyWhenNoneIsAllowed) {
  auto* root = world.Create("Group");
  auto* first = MakeBox("First", root, true);
  MakeBox("Second", root, false);
  world.Step();
  Click(first);
  EXPECT_TRUE(first->IsChecked());
  first->optionCanBeNone = true;
  Click(first);
  EXPECT_FALSE(first->IsChecked());
}

// Unlike a mere read of the key, starting writes the start state to the store and sends it to the
// receiver, without a click.
TEST_F(MyUICheckboxTest, AKeyWithAnEmptyStoreStartsCheckedAndStoresOneWhenTheScreenOpens) {
  auto* box = MakeBox("Sound", nullptr, true, "SoundOn");
  world.Step();
  EXPECT_TRUE(box->IsChecked());
  EXPECT_EQ(world.GetEngine().Prefs().GetInt("SoundOn", -1), 1);
  EXPECT_EQ(receiver->states, std::vector<bool>{true});
}

// The stored 0 wins over startsChecked, so the click that follows turns the box on and stores 1.
TEST_F(MyUICheckboxTest, AStoredStateReplacesTheStartState) {
  world.GetEngine().Prefs().SetInt("SoundOn", 0);
  auto* box = MakeBox("Sound", nullptr, true, "SoundOn");
  world.Step();
  EXPECT_FALSE(box->IsChecked());
  Click(box);
  EXPECT_EQ(world.GetEngine().Prefs().GetInt("SoundOn", -1), 1);
}

// The callback and the receiver both get two reports: false from the first frame and true from the
// click.
TEST_F(MyUICheckboxTest, CurrentIsTheCheckBoxDuringItsMessageAndNoneAfterwards) {
  auto* box = MakeBox("Box", nullptr, false);
  std::vector<bool> callbackStates;
  box->onStateChange = [&callbackStates](bool state) { callbackStates.push_back(state); };
  world.Step();
  Click(box);
  EXPECT_EQ(callbackStates, (std::vector<bool>{false, true}));
  ASSERT_EQ(receiver->currents.size(), 2u);  // the start state, then the click
  EXPECT_EQ(receiver->currents[1], box);
  EXPECT_EQ(receiver->states, (std::vector<bool>{false, true}));
  EXPECT_EQ(MyUICheckbox::Current(), nullptr);
}

// Setting option names no root. By the end of the first frame the box has taken its parent as
// radioButtonRoot and cleared the flag, after which it behaves like any other radio button.
TEST_F(MyUICheckboxTest, TheOlderOptionFlagMakesTheParentTheRadioRoot) {
  auto* root = world.Create("Group");
  std::vector<MyUICheckbox*> boxes;
  {
    engine::Engine::BuildScope scope(world.GetEngine());
    for (const char* name : {"First", "Second"}) {
      auto* box = world.Create(name, root)->AddComponent<MyUICheckbox>();
      box->option = true;
      // True only for the first box, as the list is still empty then.
      box->startsChecked = boxes.empty();
      boxes.push_back(box);
    }
  }
  world.Step();
  EXPECT_EQ(boxes[1]->radioButtonRoot.Get(), root);
  EXPECT_FALSE(boxes[1]->option);
  Click(boxes[1]);
  EXPECT_FALSE(boxes[0]->IsChecked());
  EXPECT_TRUE(boxes[1]->IsChecked());
}

}  // namespace
