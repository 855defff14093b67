/*
 * Drags a simulated finger over a masked viewport and watches the vertical position of the taller
 * content inside it. The fixture hangs the content from the viewport's top edge, so that position
 * is 0 at rest and grows as the content moves up. The tests cover the glide after release, its
 * absence after a pause, the limits at both ends and the disabled state.
 */
#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "canvas/RectMask.h"
#include "canvas/ScrollView.h"

namespace canvas_tests {
namespace {

class ScrollViewTest : public CanvasFixture {
 protected:
  // A 400 x 300 viewport (lower-left at (100, 100)) over a 400 x 1000 content held at its top.
  ScrollViewTest() {
    auto* viewport = AddImage("Viewport", {300, 250}, {400, 300});
    viewport->Owner().AddComponent<canvas::RectMask>();
    scroll = viewport->Owner().AddComponent<canvas::ScrollView>();
    engine::SceneObject* contentObject = viewport->Owner().CreateChild("Content");
    content = &canvas::GetOrAddRect(*contentObject);
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    // With anchors and pivot on the top edge, a position of 0 aligns both tops. The content can
    // rise by 1000 - 300 = 700 before its bottom meets the viewport's.
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 1000};
    scroll->content = content;
  }
  float Y() const { return content->anchoredPosition.y; }
  // Spreads the distance evenly over the frames and lifts where the last move ended, so the
  // release itself adds no movement. Drag(100, 5) moves 20 per frame.
  void Drag(float dy, int frames) {
    Down({300, 150});
    for (int i = 1; i <= frames; ++i) Move({300, 150 + dy * static_cast<float>(i) / static_cast<float>(frames)});
    Up({300, 150 + dy});
  }
  canvas::ScrollView* scroll;
  canvas::RectTransform* content;
};

TEST_F(ScrollViewTest, DragMovesTheContentAndItGlidesOnAfterwards) {
  Drag(100, 5);
  const float released = Y();
  EXPECT_GT(released, 70);  // the part within the drag threshold does not move it
  world.Step(10);
  EXPECT_GT(Y(), released);
  world.Step(300);
  EXPECT_EQ(scroll->Velocity(), engine::Vector2());
}

TEST_F(ScrollViewTest, AFingerHeldStillBeforeLiftingLeavesNoGlide) {
  Down({300, 150});
  for (int i = 1; i <= 5; ++i) Move({300, 150 + 20.0f * static_cast<float>(i)});
  world.Step(30);  // held still for half a second
  Up({300, 250});
  const float released = Y();
  world.Step(30);
  EXPECT_NEAR(Y(), released, 0.01f);
}

TEST_F(ScrollViewTest, ContentNeverLeavesAGapInTheViewport) {
  Drag(-200, 4);
  EXPECT_EQ(Y(), 0) << "the top of the content stays at the top of the viewport";
  Drag(2000, 4);
  // Gives any glide left from the release time to run out, so the limit is checked at rest.
  world.Step(120);
  EXPECT_EQ(Y(), 700) << "nor does its bottom rise above the viewport's";
}

TEST_F(ScrollViewTest, DisabledScrollViewIgnoresDrags) {
  scroll->SetEnabled(false);
  Drag(100, 5);
  EXPECT_EQ(Y(), 0);
  scroll->SetEnabled(true);
  // The same drag now works, so the earlier 0 came from the disabled state and not from a drag
  // that misses.
  Drag(100, 5);
  EXPECT_GT(Y(), 0);
}

}  // namespace
}  // namespace canvas_tests
