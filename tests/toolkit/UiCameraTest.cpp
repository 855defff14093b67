/*
 * Checks how touches, the mouse and the scroll wheel become reports on toolkit objects. A test
 * queues input in ui.Input(), and during the next Step the UiCamera finds the tap area beneath the
 * pointer and sends messages to its object, where a ReportRecorder keeps them as strings in order
 * of arrival. A touch stays with the object it pressed until it is released. Layers share input
 * through claims: what an earlier layer has claimed is left alone here, and what hits a tap area
 * is claimed for later layers.
 */
#include <gtest/gtest.h>

#include "engine/FramePhases.h"
#include "engine/Input.h"
#include "ToolkitWorld.h"
#include "toolkit/ButtonWidget.h"
#include "toolkit/SpriteWidget.h"
#include "support/NamedCase.h"

using namespace toolkit_tests;
using Reports = std::vector<std::string>;
using testing_support::PrintTo;  // for the case structs at file scope

namespace {

class UiCameraTest : public ::testing::Test {
 protected:
  UiCameraTest() {
    // At the default screen one UI unit is one pixel, so the button reaches 100 px to either side
    // of center and 50 px up and down. Offsets of 300 or 500 px in the tests lie outside it.
    button = ui.AddButton("Button", {0, 0, 0}, {200, 100});
    center = ui.ScreenOf({0, 0, 0});
  }
  // Press and release go into separate frames, so a tap takes 2/60 s; the double-click tests count
  // on that.
  void Tap(engine::Vector2 at) {
    ui.Input().PointerDown(0, at);
    ui.Step();
    ui.Input().PointerUp(0, at);
    ui.Step();
  }
  ToolkitWorld ui;
  ReportRecorder* button;
  engine::Vector2 center;
};

}  // namespace

TEST_F(UiCameraTest, ATapOnATapAreaReportsPressReleaseAndClick) {
  Tap(center);
  EXPECT_EQ(button->reports, (Reports{"OnPress(true)", "OnPress(false)", "OnClick"}));
}

TEST_F(UiCameraTest, ATapBesideTheTapAreaReportsNothing) {
  Tap(center + engine::Vector2{300, 0});
  EXPECT_TRUE(button->reports.empty());
}

TEST_F(UiCameraTest, ReleaseGoesToThePressedObjectEvenWhenTheFingerLeftIt) {
  ReportRecorder* other = ui.AddButton("Other", {400, 0, 0}, {200, 100});
  ui.Input().PointerDown(0, center);
  ui.Step();
  ui.Input().PointerMove(0, ui.ScreenOf({400, 0, 0}));
  ui.Step();
  ui.Input().PointerUp(0, ui.ScreenOf({400, 0, 0}));
  ui.Step();
  // The drag ends before the release is reported, and no click follows because the finger came up
  // over another object.
  EXPECT_EQ(button->reports, (Reports{"OnPress(true)", "OnDragStart", "OnDrag(400,0)", "OnDragEnd", "OnPress(false)"}));
  EXPECT_TRUE(other->reports.empty());
}

// The threshold is 6 px here (96 dpi): a 3 px jitter is no drag; the first report carries the way so far.
TEST_F(UiCameraTest, ADragStartsPastTheThresholdAndItsDeltasArriveInScreenPixelsAtThePressedObject) {
  ASSERT_FLOAT_EQ(toolkit::UiCamera::DragThresholdPx(), 6);
  ui.Input().PointerDown(0, center);
  ui.Step();
  // 3 px is below the threshold and reports nothing. At (10,-4), about 10.8 px away, the whole way
  // from the press is reported, and the last move adds just its own (4,0). The click still comes,
  // as nobody marked the touch as dragged.
  for (const engine::Vector2 to : {engine::Vector2{3, 0}, engine::Vector2{10, -4}, engine::Vector2{14, -4}}) {
    ui.Input().PointerMove(0, center + to);
    ui.Step();
  }
  ui.Input().PointerUp(0, center + engine::Vector2{14, -4});
  ui.Step();
  EXPECT_EQ(button->reports, (Reports{"OnPress(true)", "OnDragStart", "OnDrag(10,-4)", "OnDrag(4,0)", "OnDragEnd",
                                      "OnPress(false)", "OnClick"}));
}

// The distances are multiples, so the cases hold for any threshold. With the 6 px of this screen,
// 1.5 is a move of 9 px.
struct ClickCase {
  const char* name;
  bool markedDragged;
  float movedPx;  // in multiples of the drag threshold
  bool clicks;
  float backPx = 0;  // then back towards the press by this much, in the same multiples
};

class ClickVersusDrag : public UiCameraTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickVersusDrag, ADraggedTouchClicksOnlyBelowTheThreshold) {
  const ClickCase c = GetParam();
  // The recorder marks the touch inside OnDrag. At half the threshold no OnDrag arrives, so the
  // touch stays unmarked and clicks.
  button->markDragged = c.markedDragged;
  const engine::Vector2 far = center + engine::Vector2{c.movedPx * toolkit::UiCamera::DragThresholdPx(), 0};
  const engine::Vector2 end = far - engine::Vector2{c.backPx * toolkit::UiCamera::DragThresholdPx(), 0};
  ui.Input().PointerDown(0, center);
  ui.Step();
  ui.Input().PointerMove(0, far);
  ui.Step();
  ui.Input().PointerMove(0, end);
  ui.Step();
  ui.Input().PointerUp(0, end);
  ui.Step();
  const bool clicked = std::find(button->reports.begin(), button->reports.end(), "OnClick") != button->reports.end();
  // A click is lost when the touch was marked and has once gone past the threshold. In the last
  // case it goes 9 px out and 8.4 px back, ending 0.6 px from the press, and still does not click.
  EXPECT_EQ(clicked, c.clicks);
  EXPECT_EQ(button->reports.back(), c.clicks ? "OnClick" : "OnPress(false)");
}

INSTANTIATE_TEST_SUITE_P(Cases, ClickVersusDrag,
                         ::testing::Values(ClickCase{"DraggedBelowTheThreshold", true, 0.5f, true},
                                           ClickCase{"DraggedPastTheThreshold", true, 1.5f, false},
                                           ClickCase{"NotDraggedPastTheThreshold", false, 1.5f, true},
                                           ClickCase{"NotDraggedFarAway", false, 5.0f, true},
                                           ClickCase{"DraggedPastTheThresholdAndBack", true, 1.5f, false, 1.4f}),
                         testing_support::CaseName());

TEST_F(UiCameraTest, TwoClicksWithinAQuarterSecondMakeADoubleClick) {
  Tap(center);
  Tap(center);  // two frames of 1/60 s later
  Tap(center);  // a third click starts a new pair
  EXPECT_EQ(std::count(button->reports.begin(), button->reports.end(), "OnClick"), 3);
  // The third click is as close to the second as the second to the first, but the second is
  // already used up by the pair; otherwise there would be two double clicks.
  EXPECT_EQ(std::count(button->reports.begin(), button->reports.end(), "OnDoubleClick"), 1);
}

TEST_F(UiCameraTest, ClicksFurtherApartThanAQuarterSecondStaySingle) {
  Tap(center);
  ui.world.Advance(0.3);
  Tap(center);
  EXPECT_EQ(std::count(button->reports.begin(), button->reports.end(), "OnDoubleClick"), 0);
}

TEST_F(UiCameraTest, TheMousePointerHoversInAndOut) {
  ui.Input().MouseMove(center);
  ui.Step();
  EXPECT_TRUE(toolkit::UiCamera::IsHighlighted(&button->Owner()));
  ui.Input().MouseMove(center + engine::Vector2{500, 0});
  ui.Step();
  EXPECT_EQ(button->reports, (Reports{"OnHover(true)", "OnHover(false)"}));
  EXPECT_FALSE(toolkit::UiCamera::IsHighlighted(&button->Owner()));
}

TEST_F(UiCameraTest, TheScrollWheelGoesToTheHoveredObject) {
  ui.Input().MouseMove(center);
  // Queued in the same frame as the first move onto the button, so the hover has to be settled
  // before the scroll is handed out.
  ui.Input().Scroll(2);
  ui.Step();
  EXPECT_EQ(button->reports, (Reports{"OnHover(true)", "OnScroll(2)"}));
}

// Stands in for a dialog layer that the mouse pointer is over.
struct PointerClaimer : engine::Component, engine::InputProcessor {
  // Lower orders run first, which puts the claim before the UiCamera's turn in the same frame.
  int InputOrder() const override { return -100; }
  // A claim holds for one frame, so it is renewed in each; disabling the component is enough to
  // give the pointer back.
  void ProcessInput() override { GetEngine().GetInput().ClaimPointer(); }
};

TEST_F(UiCameraTest, APointerClaimedByAnEarlierLayerNeitherHoversNorScrollsHere) {
  ui.Input().MouseMove(center);
  ui.Step();
  auto* dialog = ui.world.GetEngine().CreateObject("Dialog")->AddComponent<PointerClaimer>();
  ui.Input().Scroll(2);
  ui.Step();
  // The claim ends the hover, and the scroll of that frame is dropped, not saved: after closing,
  // OnScroll(2) arrives, not 4.
  EXPECT_EQ(button->reports, (Reports{"OnHover(true)", "OnHover(false)"}));
  dialog->SetEnabled(false);  // the dialog closed
  ui.Input().Scroll(2);
  ui.Step();
  EXPECT_EQ(button->reports, (Reports{"OnHover(true)", "OnHover(false)", "OnHover(true)", "OnScroll(2)"}));
}

TEST_F(UiCameraTest, TouchStateKnowsThePressedObjectAndTheLastHitPoint) {
  ui.Input().PointerDown(0, ui.ScreenOf({40, 20, 0}));
  ui.Step();
  EXPECT_TRUE(toolkit::UiCamera::IsPressed(&button->Owner()));
  // The hit point is in world units, not pixels: it matches the (40, 20) that was turned into a
  // screen position for the press.
  EXPECT_NEAR(toolkit::UiCamera::LastHitPoint().x, 40, 0.01);
  EXPECT_NEAR(toolkit::UiCamera::LastHitPoint().y, 20, 0.01);
  ui.Input().PointerUp(0, ui.ScreenOf({40, 20, 0}));
  ui.Step();
  EXPECT_FALSE(toolkit::UiCamera::IsPressed(&button->Owner()));
}

TEST_F(UiCameraTest, AFullScreenColliderOnAHigherCameraBlocksTheToolkitBeneath) {
  // The greater depth makes this camera come first. Its own layer 5 keeps the two cameras from
  // seeing each other's tap areas.
  engine::SceneObject* blockingCamera = ui.AddCamera("Blocking Camera", 10, 5);
  ReportRecorder* blocker = ui.AddButton("Blocker", {0, 0, 0}, {4000, 4000}, 5);
  Tap(center);
  EXPECT_TRUE(button->reports.empty());
  EXPECT_EQ(blocker->reports.front(), "OnPress(true)");

  // The blocker object stays active; without its camera nothing looks at layer 5, so the tap
  // reaches the button again.
  blockingCamera->SetActive(false);  // the dialog closed
  Tap(center);
  EXPECT_EQ(button->reports.back(), "OnClick");
}

TEST_F(UiCameraTest, ATouchClaimedByAnEarlierLayerIsSkipped) {
  ui.Input().PointerDown(0, center);
  ui.Input().BeginFrame();  // a dialog layer sees the press first and claims it
  ui.Input().ClaimTouch(0);
  // The cameras are called by hand in place of Step, because the claim has to fall between the
  // start of the frame and their turn.
  for (engine::InputProcessor* p : ui.world.GetEngine().FindObjectsOfType<toolkit::UiCamera>()) p->ProcessInput();
  EXPECT_TRUE(button->reports.empty());
}

TEST_F(UiCameraTest, ATouchThatHitsATapAreaIsClaimedForTheLayersBeneath) {
  ui.Input().PointerDown(0, center);
  ui.Step();
  EXPECT_TRUE(ui.Input().IsTouchClaimed(0));
}

TEST_F(UiCameraTest, OfEquallyNearTapAreasTheOneOverTheTopWidgetWins) {
  ReportRecorder* top = ui.AddButton("Top", {0, 0, 0}, {200, 100});
  // Both areas have the same place and size, so distance cannot decide and the widget depth, 5
  // against 1, does.
  top->Owner().AddComponent<toolkit::SpriteWidget>()->SetDepth(5);
  button->Owner().AddComponent<toolkit::SpriteWidget>()->SetDepth(1);
  Tap(center);
  EXPECT_TRUE(button->reports.empty());
  EXPECT_EQ(top->reports.back(), "OnClick");
}

TEST_F(UiCameraTest, OnlyTheFirstFingerIsFollowedWithoutMultiTouch) {
  ReportRecorder* other = ui.AddButton("Other", {400, 0, 0}, {200, 100});
  ui.Input().PointerDown(0, center);
  ui.Input().PointerDown(1, ui.ScreenOf({400, 0, 0}));
  ui.Step();
  EXPECT_EQ(button->reports, (Reports{"OnPress(true)"}));
  EXPECT_TRUE(other->reports.empty());
}

TEST_F(UiCameraTest, AButtonHiddenWhilePressedShowsItsNormalColourAgain) {
  auto* widget = button->Owner().AddComponent<toolkit::SpriteWidget>();
  auto* tint = button->Owner().AddComponent<toolkit::ButtonWidget>();
  tint->pressedColor = engine::Color{0.5f, 0.5f, 0.5f, 1};
  ui.Input().PointerDown(0, center);
  ui.Step();
  ASSERT_EQ(widget->GetColor(), *tint->pressedColor);
  button->Owner().SetActive(false);  // the release is never reported to it
  ui.Input().PointerUp(0, center);
  ui.Step();
  button->Owner().SetActive(true);
  // Read without another step: hiding and showing the button must restore the colour by
  // themselves.
  EXPECT_EQ(widget->GetColor(), engine::Color::White());
}
