/*
 * Checks how touches and the mouse become events on canvas controls, and when they are left to the
 * layers beneath. A step makes the event system find the topmost graphic under the pointer, pass
 * events to the nearest handler at or above it, and claim the touch. PointerLog on the button
 * records what arrives, while ScreenLayer counts the touches that nobody claimed, so the claims
 * must be made before its ProcessInput runs. The button covers x 400..600, y 450..550, and the
 * positions in the tests are chosen against those edges.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CanvasFixture.h"
#include "canvas/CanvasGroup.h"
#include "canvas/EventSystem.h"
#include "canvas/PointerHandler.h"
#include "engine/FramePhases.h"

namespace canvas_tests {
namespace {

using engine::Vector2;

// Takes both pointer and drag events and keeps their names in order of arrival, so that a test can
// compare the whole sequence at once.
class PointerLog : public engine::Component, public canvas::PointerHandler, public canvas::DragHandler {
 public:
  void OnPointerDown(const canvas::PointerEvent& e) override { Note("down", e); }
  void OnPointerUp(const canvas::PointerEvent& e) override { Note("up", e); }
  void OnPointerClick(const canvas::PointerEvent& e) override { Note("click", e); }
  void OnPointerEnter(const canvas::PointerEvent& e) override { Note("enter", e); }
  void OnPointerExit(const canvas::PointerEvent& e) override { Note("exit", e); }
  void OnBeginDrag(const canvas::PointerEvent& e) override { Note("begin-drag", e); }
  void OnDrag(const canvas::PointerEvent& e) override { Note("drag", e); }
  void OnEndDrag(const canvas::PointerEvent& e) override { Note("end-drag", e); }
  std::vector<std::string> events;
  std::vector<canvas::PointerEvent::Button> buttons;

 private:
  // Fills both lists together, so entry i of `buttons` belongs to entry i of `events` as long as a
  // test clears neither alone.
  void Note(const char* what, const canvas::PointerEvent& e) {
    events.emplace_back(what);
    buttons.push_back(e.button);
  }
};

// Stands in for the toolkit's screens beneath: notes the touches that begin unclaimed.
class ScreenLayer : public engine::Component, public engine::InputProcessor {
 public:
  void ProcessInput() override {
    engine::Input& input = GetEngine().GetInput();
    for (int i = 0; i < input.TouchCount(); ++i) {
      const engine::Touch& t = input.GetTouch(i);
      // Counts a touch only in the frame it begins, so a tap, which lasts two steps, adds one at
      // most.
      if (t.phase == engine::Touch::Phase::Began && !input.IsTouchClaimed(t.fingerId)) ++touchesSeen;
    }
  }
  int touchesSeen = 0;
};

class EventSystemTest : public CanvasFixture {
 protected:
  EventSystemTest() {
    screens = world.Create("Screens")->AddComponent<ScreenLayer>();
    button = AddImage("Button", {500, 500}, {200, 100});
    log = button->Owner().AddComponent<PointerLog>();
  }
  using Events = std::vector<std::string>;
  ScreenLayer* screens;
  canvas::CanvasImage* button;
  PointerLog* log;
};

TEST_F(EventSystemTest, TapOnAControlDeliversEnterDownUpClickExitWithThePrimaryButton) {
  Tap({520, 510});
  // A finger does not hover: once lifted it is over nothing, so the exit follows the click.
  EXPECT_EQ(log->events, (Events{"enter", "down", "up", "click", "exit"}));
  for (auto b : log->buttons) EXPECT_EQ(b, canvas::PointerEvent::Button::Primary);
}

TEST_F(EventSystemTest, TheMouseOverAControlIsClaimedForTheLayersBeneathAndBesideItIsNot) {
  for (const auto& [at, claimed] : {std::pair{Vector2{520, 510}, true}, std::pair{Vector2{900, 100}, false}}) {
    GetInput().MouseMove(at);
    world.Step();
    EXPECT_EQ(GetInput().IsPointerClaimed(), claimed);
    // No mouse event arrives in this frame, yet the claim must hold as long as the mouse rests on
    // the control.
    world.Step();  // the mouse stands still
    EXPECT_EQ(GetInput().IsPointerClaimed(), claimed);
  }
}

TEST_F(EventSystemTest, EventsReachTheNearestHandlerAboveTheHitGraphic) {
  AddImage("Icon", {100, 50}, {40, 40}, &button->Owner());  // a child graphic without handlers
  Tap({500, 500});  // the icon's centre: (400 + 100, 450 + 50)
  EXPECT_EQ(log->events, (Events{"enter", "down", "up", "click", "exit"}));
}

TEST_F(EventSystemTest, LeavingTheControlGivesExitAndLiftingOutsideGivesUpWithoutClick) {
  Down({500, 500});
  // Five pixels, still within the drag threshold, so no event comes from it.
  Move({505, 500});
  Move({800, 500});
  Up({800, 500});
  // The move to 800 both starts the drag and leaves the button. It gives begin-drag without a drag
  // event, and the drag ends only after the up.
  EXPECT_EQ(log->events, (Events{"enter", "down", "begin-drag", "exit", "up", "end-drag"}));
}

TEST_F(EventSystemTest, MovingBeyondTheDragThresholdCancelsTheClick) {
  struct Case {
    float movePx;
    bool clicks;
  };
  // The threshold itself still counts as a tap: 10 pixels click, 11 start a drag. Even 450 + 40 =
  // 490 is on the button, so the click is lost to the drag and not to leaving the control.
  for (const Case c : {Case{9, true}, Case{10, true}, Case{11, false}, Case{40, false}}) {
    SCOPED_TRACE(c.movePx);
    log->events.clear();
    Down({450, 500});
    Move({450 + c.movePx, 500});
    Up({450 + c.movePx, 500});
    EXPECT_EQ(std::count(log->events.begin(), log->events.end(), "click"), c.clicks ? 1 : 0);
    EXPECT_EQ(std::count(log->events.begin(), log->events.end(), "begin-drag"), c.clicks ? 0 : 1);
  }
}

TEST_F(EventSystemTest, DragThresholdIsTheEventSystemsSetting) {
  // The 25 pixels moved below would be a drag under the threshold of 10 seen in the test above.
  canvas::EventSystem::Current()->pixelDragThreshold = 30;
  Down({450, 500});
  Move({475, 500});
  Up({475, 500});
  EXPECT_EQ(std::count(log->events.begin(), log->events.end(), "click"), 1);
}

TEST_F(EventSystemTest, DragEventsCarryTheMovement) {
  Down({450, 500});
  Move({470, 500});
  Move({480, 510});
  Up({480, 510});
  // The first move passes the threshold and gives begin-drag, the second gives the one drag.
  // Lifting at the same place adds none, and the exit comes last because the finger was still on
  // the button.
  EXPECT_EQ(log->events, (Events{"enter", "down", "begin-drag", "drag", "up", "end-drag", "exit"}));
}

TEST_F(EventSystemTest, TouchesOnTheCanvasAreClaimedAndOthersReachTheScreensBeneath) {
  Tap({500, 500});
  EXPECT_EQ(screens->touchesSeen, 0);
  Tap({1500, 900});
  EXPECT_EQ(screens->touchesSeen, 1);
  // All five come from the first tap; the second, on an empty part of the canvas, adds nothing.
  EXPECT_EQ(log->events.size(), 5u);
}

TEST_F(EventSystemTest, FullScreenBackgroundBlocksEverythingUnderIt) {
  // Made after the button, so it lies on top. StretchToParent replaces the zero size given here
  // with the whole canvas.
  auto* background = AddImage("Background", {0, 0}, {0, 0});
  canvas::GetOrAddRect(background->Owner()).StretchToParent();
  background->color = engine::Color::Clear();  // even fully transparent
  Tap({500, 500});
  Tap({1500, 900});
  EXPECT_TRUE(log->events.empty());
  EXPECT_EQ(screens->touchesSeen, 0);
}

TEST_F(EventSystemTest, GroupsDecideWhetherTouchesAreBlockedAndWhetherControlsReact) {
  auto* group = button->Owner().AddComponent<canvas::CanvasGroup>();
  group->interactable = false;
  Tap({500, 500});
  EXPECT_TRUE(log->events.empty()) << "a control that is not interactable receives nothing";
  EXPECT_EQ(screens->touchesSeen, 0) << "but still keeps the touch from the screens";

  // The group still is not interactable, but now the touch passes through the button to the
  // screens.
  group->blocksRaycasts = false;
  Tap({500, 500});
  EXPECT_EQ(screens->touchesSeen, 1);
}

TEST_F(EventSystemTest, NonRaycastGraphicsAndObjectsScaledToNothingAreNotHit) {
  button->raycastTarget = false;
  Tap({500, 500});
  button->raycastTarget = true;
  // The graphic is a raycast target again, so only its zero size can keep it from being hit.
  button->Owner().GetTransform().SetLocalScale({0, 0, 1});
  Tap({500, 500});
  EXPECT_TRUE(log->events.empty());
  // One for each tap: neither was claimed by the button.
  EXPECT_EQ(screens->touchesSeen, 2);
}

TEST_F(EventSystemTest, TheTopmostGraphicTakesTheTouch) {
  auto* cover = AddImage("Cover", {500, 500}, {100, 100});
  auto* coverLog = cover->Owner().AddComponent<PointerLog>();
  Tap({500, 500});
  EXPECT_TRUE(log->events.empty());
  EXPECT_EQ(coverLog->events.size(), 5u);
  // The cover spans x 450..550, which leaves 400..450 of the button free.
  Tap({420, 500});  // beside the cover, still on the button
  EXPECT_EQ(log->events.size(), 5u);
}

TEST_F(EventSystemTest, OneEventSystemIsMadeForTheCanvases) {
  // The fixture's canvas already has an event system, which the second canvas must share.
  world.Create("Second")->AddComponent<canvas::Canvas>();
  EXPECT_EQ(world.GetEngine().FindObjectsOfType<canvas::EventSystem>().size(), 1u);
}

}  // namespace
}  // namespace canvas_tests
