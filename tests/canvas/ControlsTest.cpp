/*
 * Checks the toggle, the toggle group and the drop-down, driven both by taps and by their setters.
 * Listeners write each raised value into the fixture's `changes`, and the tests compare that list,
 * so a missing, doubled or misordered notification fails. The fixtures build on one another: the
 * group tests add two grouped toggles to ToggleTest, and the long-list tests extend the three
 * options of DropdownTest to thirty. An open list is a child of the canvas root named "Dropdown
 * List", which is how the tests find it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CanvasFixture.h"
#include "canvas/CanvasText.h"
#include "canvas/Dropdown.h"
#include "canvas/Toggle.h"
#include "canvas/ToggleGroup.h"

namespace canvas_tests {
namespace {

using engine::Vector2;

class ToggleTest : public CanvasFixture {
 protected:
  // Makes an 80 x 80 background with the check mark centred on it as a child. A tap at `center`
  // reaches the toggle whether it hits the check mark or the background, since the toggle sits on
  // the background's object, above both.
  canvas::Toggle* AddToggle(Vector2 center) {
    auto* background = AddImage("Toggle", center, {80, 80});
    auto* toggle = background->Owner().AddComponent<canvas::Toggle>();
    toggle->checkMark = AddImage("Check", {40, 40}, {60, 60}, &background->Owner());
    toggle->onValueChanged.AddListener([this, toggle](bool on) { changes.push_back({toggle, on}); });
    return toggle;
  }
  // Keeps the toggle beside its value, so that changes of several toggles can be compared in the
  // order they were raised.
  struct Change {
    canvas::Toggle* toggle;
    bool on;
    bool operator==(const Change&) const = default;
  };
  std::vector<Change> changes;
};

TEST_F(ToggleTest, ClickFlipsTheToggleAndRaisesTheNewValue) {
  canvas::Toggle* toggle = AddToggle({300, 300});
  Tap({300, 300});
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(toggle->checkMark->Enabled());
  Tap({300, 300});
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_FALSE(toggle->checkMark->Enabled());
  EXPECT_EQ(changes, (std::vector<Change>{{toggle, true}, {toggle, false}}));
}

TEST_F(ToggleTest, SettingTheCurrentValueOrSettingWithoutNotifyRaisesNothing) {
  canvas::Toggle* toggle = AddToggle({300, 300});
  // A new toggle is off, so this sets the value it already has; the SetIsOn(true) below does the
  // same after the silent change.
  toggle->SetIsOn(false);
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(toggle->checkMark->Enabled());
  toggle->SetIsOn(true);
  EXPECT_TRUE(changes.empty());
  // With `interactable` off the tap must leave the toggle on.
  toggle->interactable = false;
  Tap({300, 300});
  EXPECT_TRUE(toggle->IsOn());
}

class ToggleGroupTest : public ToggleTest {
 protected:
  // Two toggles of one group, a at (300, 300) on and b at (500, 300) off; no changes noted yet.
  ToggleGroupTest() {
    group = root->AddComponent<canvas::ToggleGroup>();
    a = AddToggle({300, 300});
    b = AddToggle({500, 300});
    a->group = b->group = group;
    a->SetIsOn(true);
    // Turning `a` on was itself noted by the listener that AddToggle installed.
    changes.clear();
  }
  canvas::ToggleGroup* group;
  canvas::Toggle* a;
  canvas::Toggle* b;
};

TEST_F(ToggleGroupTest, GroupKeepsOneToggleOn) {
  Tap({500, 300});
  // The toggle that goes off reports before the one that comes on.
  EXPECT_EQ(changes, (std::vector<Change>{{a, false}, {b, true}}));
  Tap({500, 300});
  EXPECT_TRUE(b->IsOn()) << "the toggle that is on stays on";
  group->allowSwitchOff = true;
  Tap({500, 300});
  EXPECT_FALSE(b->IsOn());
}

TEST_F(ToggleGroupTest, SettingAToggleOfAGroupWithoutNotifyTurnsTheOthersOffSilently) {
  // Silence covers the whole group: `a` goes off and loses its check mark, yet neither toggle
  // raises a change.
  b->SetIsOnWithoutNotify(true);
  EXPECT_FALSE(a->IsOn());
  EXPECT_FALSE(a->checkMark->Enabled());
  EXPECT_TRUE(changes.empty());
}

class DropdownTest : public CanvasFixture {
 protected:
  // The box covers y 770..830, so its list hangs from y = 770. With rows of 50 units, option 1 has
  // its centre at 770 - 25 - 50 = 695, which is what Option(1) returns.
  DropdownTest() {
    auto* box = AddImage("Dropdown", {400, 800}, {300, 60});
    dropdown = box->Owner().AddComponent<canvas::Dropdown>();
    auto* caption = AddRect("Caption", {150, 30}, {300, 60}, &box->Owner())->AddComponent<canvas::CanvasText>();
    dropdown->captionText = caption;
    dropdown->itemHeight = 50;
    dropdown->AddOptions({{"English", nullptr}, {"Polski", nullptr}, {"Deutsch", nullptr}});
    dropdown->onValueChanged.AddListener([this](int index) { changes.push_back(index); });
  }
  std::string Caption() const { return dropdown->captionText->text; }
  // The centre of option `index` of the open list (which hangs below the drop-down's box).
  Vector2 Option(int index) const { return {400, 770 - 25 - 50.0f * static_cast<float>(index)}; }
  canvas::Dropdown* dropdown;
  std::vector<int> changes;
};

TEST_F(DropdownTest, ShowsTheSelectedOptionAndRaisesChangesOnly) {
  EXPECT_EQ(Caption(), "English");
  dropdown->SetValue(2);
  EXPECT_EQ(Caption(), "Deutsch");
  dropdown->SetValue(2);
  dropdown->SetValueWithoutNotify(1);
  EXPECT_EQ(Caption(), "Polski");
  // Of the three calls only the first counts: the second repeats the value and the third is
  // silent.
  EXPECT_EQ(changes, std::vector<int>{2});
}

TEST_F(DropdownTest, ClearingAndAddingOptionsRefreshesTheCaption) {
  dropdown->SetValue(1);
  dropdown->ClearOptions();
  EXPECT_EQ(Caption(), "");
  // Clearing also puts the selection back to 0, so the first option added later shows in the
  // caption without a SetValue.
  EXPECT_EQ(dropdown->Value(), 0);
  dropdown->AddOptions({{"Русский", nullptr}});
  EXPECT_EQ(Caption(), "Русский");
}

TEST_F(DropdownTest, ClickOpensTheListAndChoosingAnOptionSelectsItAndCloses) {
  Tap({400, 800});
  ASSERT_TRUE(dropdown->IsExpanded());
  Tap(Option(1));
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->Value(), 1);
  EXPECT_EQ(changes, std::vector<int>{1});
  // The drop-down reports itself closed at once, but its list object is looked for only after a
  // further frame.
  world.Step();
  EXPECT_EQ(root->Find("Dropdown List"), nullptr) << "the list is gone";
}

TEST_F(DropdownTest, ChoosingTheSelectedOptionRaisesNothing) {
  Tap({400, 800});
  Tap(Option(0));
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_TRUE(changes.empty());
}

TEST_F(DropdownTest, TapOutsideTheListClosesItWithoutAChange) {
  Tap({400, 800});
  // The blocker covers the canvas, under the list, over everything made before.
  EXPECT_EQ(root->Child(root->ChildCount() - 1)->Name(), "Dropdown List");
  // Three rows make the list x 250..550, y 620..770, so this point is well outside it.
  Tap({1500, 200});
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_TRUE(changes.empty());
}

// Thirty options of 50 units: 1500 units of list, more than the 1080 of the canvas.
class LongDropdownTest : public DropdownTest {
 protected:
  LongDropdownTest() {
    // Starts at 3 because the base fixture has added options 0 to 2, which makes each name match
    // its index.
    for (int i = 3; i < 30; ++i) dropdown->AddOptions({{"Option " + std::to_string(i), nullptr}});
  }
  // Only for an open list: with none, Find gives null and the dereference fails. The same holds
  // for Scrolled().
  canvas::RectTransform& List() const { return *root->Find("Dropdown List")->GetComponent<canvas::RectTransform>(); }
  // Grows as the content moves up to bring later options into view; 0 is the top of the list.
  float Scrolled() const { return root->Find("Dropdown List/Content")->GetComponent<canvas::RectTransform>()->anchoredPosition.y; }
};

struct ListCase {
  const char* name;
  float boxY;  // the centre of the 60 units tall drop-down
  float maxListHeight;
  bool below;
  float heightUnits;
};

TEST_F(LongDropdownTest, TheListIsCutToItsLimitOrToTheRoomOnTheSideWithMore) {
  // With the box at 800 there are 770 units below and 1080 - 830 = 250 above. At 100 there are 70
  // below and 1080 - 130 = 950 above, so the list opens upwards unless its limit, such as 60, fits
  // into the 70. A maxListHeight of 0 sets no limit.
  const ListCase cases[] = {
      {"cut to the set limit", 800, 200, true, 200},
      {"cut to the room below", 800, 0, true, 770},
      {"near the bottom: above, cut to the room there", 100, 0, false, 950},
      {"near the bottom, a short limit that fits below", 100, 60, true, 60},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    canvas::GetOrAddRect(dropdown->Owner()).anchoredPosition = {400, c.boxY};
    dropdown->maxListHeight = c.maxListHeight;
    dropdown->Show();
    // Pivot 1 hangs the list from its top edge, pivot 0 lets it stand on its bottom edge.
    EXPECT_EQ(List().pivot.y, c.below ? 1 : 0);
    EXPECT_EQ(List().sizeDelta.y, c.heightUnits);
    dropdown->Hide();
    // Lets the closed list go before the next case, as List() finds it by name.
    world.Step();
  }
}

TEST_F(LongDropdownTest, ItOpensScrolledToTheSelectedOption) {
  dropdown->maxListHeight = 200;  // four options show
  dropdown->SetValueWithoutNotify(10);
  Tap({400, 800});
  // Option 10 ends at 11 * 50 = 550 units; with 200 in view the content moves up by 550 - 200 =
  // 350.
  EXPECT_EQ(Scrolled(), 350) << "options 7 to 10 show, the selected one at the bottom";
  Tap({400, 770 - 100 - 25});  // the third row
  EXPECT_EQ(changes, std::vector<int>{9});
}

TEST_F(LongDropdownTest, ADragScrollsTheListWithoutChoosingAndATapStillChooses) {
  Tap({400, 800});
  Down({400, 300});
  // Six moves of 50 pixels drag the content up by about 300 units; the first one alone already
  // exceeds the drag threshold.
  for (int i = 1; i <= 6; ++i) Move({400, 300 + 50.0f * static_cast<float>(i)});
  Up({400, 600});
  world.Step(300);  // the glide ends
  EXPECT_TRUE(dropdown->IsExpanded());
  EXPECT_TRUE(changes.empty());
  // Read only after the glide, or the row under the tap below would no longer be the one worked
  // out from it.
  const float scrolled = Scrolled();
  EXPECT_GT(scrolled, 200);
  // The furthest scroll is the content's height less the part in view: 730 units.
  EXPECT_LE(scrolled, 1500 - 770);
  // The option under the list's top row now.
  Tap({400, 770 - 25});
  // The tap is 25 units below the list's top. Scrolled by 310, for example, it meets (310 + 25) /
  // 50 = 6.7, cut to option 6.
  EXPECT_EQ(changes, std::vector<int>{static_cast<int>((scrolled + 25) / 50)});
}

TEST_F(LongDropdownTest, TheWheelOverTheListScrollsItWithinItsEnds) {
  Tap({400, 800});
  // The wheel acts on what lies under the mouse, so the mouse is first put over the list.
  GetInput().MouseMove({400, 400});
  GetInput().Scroll(-2);  // towards the user: further down the list
  world.Step();
  EXPECT_EQ(Scrolled(), 80);
  // Two notches moved the list by 80, so five back would lead to 80 - 200 = -120; it stops at 0.
  GetInput().Scroll(5);
  world.Step();
  EXPECT_EQ(Scrolled(), 0);
}

}  // namespace
}  // namespace canvas_tests
