/*
 * Drives the canvas's keyboard focus with simulated keys and taps, and checks which control has
 * it, which clicks arrive and what is drawn for it. The fixture puts up three buttons and a closed
 * dialog; a click adds the button's name to a shared list, and the key helpers step the world
 * between a press and its release. No focus shows when a test starts, so the first key reveals it
 * and does not move it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CanvasFixture.h"
#include "canvas/CanvasButton.h"
#include "canvas/EventSystem.h"

namespace canvas_tests {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector2;

// A screen of three buttons, upper left, upper right and lower middle, and a dialog that can
// open over it: a dimmed cover of the whole canvas with two buttons side by side.
class KeyboardFocusTest : public CanvasFixture {
 protected:
  KeyboardFocusTest() {
    // The upper right button sits 20 units higher than the upper left one, yet is to follow it in
    // reading order: so small a difference, against a height of 120, must not make it a row of its
    // own.
    for (const auto& [name, centre] : {std::pair{"upperLeft", Vector2{500, 800}}, std::pair{"upperRight", Vector2{1400, 820}},
                                       std::pair{"lower", Vector2{1000, 300}}})
      Button(name, centre, root);
    // The cover fills the reference canvas exactly, so the dialog's buttons, placed from its
    // lower-left corner, have the same coordinates as they would have on the canvas.
    dialog = &AddImage("dialog", {960, 540}, {1920, 1080})->Owner();
    Button("dialogNo", {700, 500}, dialog);
    Button("dialogYes", {1200, 500}, dialog);
    dialog->SetActive(false);
  }

  canvas::CanvasButton* Button(const std::string& name, Vector2 centre, SceneObject* parent) {
    auto* button = AddImage(name, centre, {300, 120}, parent)->Owner().AddComponent<canvas::CanvasButton>();
    button->onClick.AddListener([this, name] { clicks.push_back(name); });
    return button;
  }
  // Takes two frames, one that sees the key go down and one that sees it let go, since focus moves
  // on the first and clicks come on the second.
  void Press(KeyCode key) {
    GetInput().KeyDown(key);
    world.Step();
    GetInput().KeyUp(key);
    world.Step();
  }
  // Shift stays down through both frames of the Tab and is let go in a frame of its own, so the
  // Tab is never seen without it.
  void ShiftTab() {
    GetInput().KeyDown(KeyCode::Shift);
    Press(KeyCode::Tab);
    GetInput().KeyUp(KeyCode::Shift);
    world.Step();
  }
  std::string Focused() const {
    const SceneObject* focused = canvas::EventSystem::Current()->FocusedControl();
    return focused ? focused->Name() : "(none)";
  }

  SceneObject* dialog = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(KeyboardFocusTest, TabGoesInReadingOrderRoundTheEndsAndShiftTabBack) {
  world.Step();
  EXPECT_EQ(Focused(), "(none)");
  Press(KeyCode::Tab);
  EXPECT_EQ(Focused(), "upperLeft");  // the first key only shows the focus
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    Press(KeyCode::Tab);
    seen.push_back(Focused());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"upperRight", "lower", "upperLeft"}));
  ShiftTab();
  EXPECT_EQ(Focused(), "lower");
  EXPECT_TRUE(clicks.empty());
}

TEST_F(KeyboardFocusTest, AnArrowGoesToTheNearestControlThatWayAndStopsAtTheEdge) {
  Press(KeyCode::Down);  // shows the focus on the first control
  // Repeated keys show that the focus stays put at an edge. Up from the lower button (1000, 300)
  // picks the upper right one, about 656 units away at (1400, 820), over the upper left one, about
  // 707 away at (500, 800).
  const std::vector<std::pair<KeyCode, std::string>> steps{
      {KeyCode::Right, "upperRight"}, {KeyCode::Right, "upperRight"}, {KeyCode::Down, "lower"},
      {KeyCode::Down, "lower"},       {KeyCode::Up, "upperRight"},    {KeyCode::Left, "upperLeft"},
  };
  for (const auto& [key, expected] : steps) {
    Press(key);
    EXPECT_EQ(Focused(), expected);
  }
}

TEST_F(KeyboardFocusTest, ReturnAndSpacePressTheFocusedControlAndClickWhenLetGo) {
  for (KeyCode key : {KeyCode::Return, KeyCode::Space}) {
    clicks.clear();
    Press(key);  // the first key shows the focus and presses nothing
    EXPECT_TRUE(clicks.empty());
    GetInput().KeyDown(key);
    for (int i = 0; i < 5; ++i) world.Step();
    EXPECT_TRUE(clicks.empty()) << "a held key is a held press";
    GetInput().KeyUp(key);
    world.Step();
    EXPECT_EQ(clicks, std::vector<std::string>{"upperLeft"});
    // The corner is clear of the buttons, so this touch clicks nothing and the second key starts
    // from the same state as the first.
    Tap({1, 1});  // hides the focus again
    EXPECT_EQ(Focused(), "(none)");
  }
}

TEST_F(KeyboardFocusTest, ADialogTakesTheFocusAndTheScreenBeneathIsOutOfReach) {
  Press(KeyCode::Tab);
  Press(KeyCode::Tab);
  EXPECT_EQ(Focused(), "upperRight");
  // No key is pressed here: with the focus already showing, opening the dialog is enough to move
  // it there within one frame.
  dialog->SetActive(true);
  world.Step();
  EXPECT_EQ(Focused(), "dialogNo");
  std::vector<std::string> seen;
  // Four steps go twice round the two buttons, so a way out to the screen at either end would
  // show.
  for (int i = 0; i < 4; ++i) {
    Press(KeyCode::Tab);
    seen.push_back(Focused());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"dialogYes", "dialogNo", "dialogYes", "dialogNo"}));
  // The screen's upper buttons lie above this one, but nothing in the dialog does, so the focus
  // has nowhere to go.
  Press(KeyCode::Up);
  EXPECT_EQ(Focused(), "dialogNo");
  dialog->SetActive(false);
  world.Step();
  // Closing the dialog puts the focus on the first control, not back on the upper right one that
  // had it before.
  EXPECT_EQ(Focused(), "upperLeft");
}

TEST_F(KeyboardFocusTest, ADialogsChosenControlStartsTheFocusAndTheFirstReturnPressesIt) {
  dialog->SetActive(true);
  // Child 1 is the second button added, so without this flag the focus would start on the other
  // one.
  dialog->Child(1)->GetComponent<canvas::CanvasButton>()->startsFocus = true;
  Press(KeyCode::Tab);
  EXPECT_EQ(Focused(), "dialogYes");
  EXPECT_TRUE(clicks.empty());
  Tap({1, 1});
  // The focus is hidden again, yet this key clicks at once, unlike on the plain screen, where the
  // first Return only shows the focus.
  Press(KeyCode::Return);
  EXPECT_EQ(clicks, std::vector<std::string>{"dialogYes"});
}

TEST_F(KeyboardFocusTest, TheFocusMarkRingsTheFocusedControlOnlyWhileItShows) {
  world.Step();
  const size_t plain = recorder->draws.size();
  Press(KeyCode::Tab);
  ASSERT_GT(recorder->draws.size(), plain);
  // The drawings added are around the button (300 x 120 at 500, 800 on a 1920 x 1080 screen,
  // y down: 350..650 x 220..340) and outside it.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  // The mark's drawings come after the plain ones, so those from index `plain` on are its own.
  for (size_t i = plain; i < recorder->draws.size(); ++i)
    for (const engine::Vertex& v : recorder->draws[i].vertices) {
      x0 = std::min(x0, v.positionPx.x), y0 = std::min(y0, v.positionPx.y);
      x1 = std::max(x1, v.positionPx.x), y1 = std::max(y1, v.positionPx.y);
    }
  EXPECT_LT(x0, 350);
  EXPECT_GT(x1, 650);
  EXPECT_LT(y0, 220);
  EXPECT_GT(y1, 340);
  // Allows 40 px beyond the button's width, that is 20 on each side of a centred ring.
  EXPECT_LT(x1 - x0, 300 + 40) << "a ring close around the control";
  Tap({1, 1});
  EXPECT_EQ(recorder->draws.size(), plain);
}

}  // namespace
}  // namespace canvas_tests
