/*
 * Checks where a layout group puts its children as a column or a row, with padding, spacing,
 * alignment, stretching and inactive children. Placed() forces a layout at once and Current() only
 * reads the present rectangles, so a test can choose whether the layout comes from the call or
 * from an ordinary frame. Both give rectangles measured from the box's lower-left corner.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CanvasFixture.h"
#include "canvas/LayoutGroup.h"

namespace canvas_tests {
namespace {

using engine::Rect;
using engine::Vector2;
using Alignment = canvas::LayoutGroup::Alignment;
using Orientation = canvas::LayoutGroup::Orientation;

class LayoutGroupTest : public CanvasFixture {
 protected:
  // A 400 x 300 box (lower-left corner at the canvas's origin) with three children of 100 x 50,
  // 60 x 40 and 80 x 30, each with its own pivot.
  LayoutGroupTest() {
    box = AddRect("Box", {200, 150}, {400, 300});
    layout = box->AddComponent<canvas::LayoutGroup>();
    const Vector2 sizes[] = {{100, 50}, {60, 40}, {80, 30}};
    // Different pivots make sure the layout places rectangles, not pivot points; one that ignored
    // the pivot would shift the children against each other.
    const Vector2 pivots[] = {{0.5f, 0.5f}, {0, 1}, {1, 0}};
    for (int i = 0; i < 3; ++i) {
      auto* child = AddRect("Child" + std::to_string(i), {0, 0}, sizes[i], box);
      canvas::GetOrAddRect(*child).pivot = pivots[i];
      children.push_back(&canvas::GetOrAddRect(*child));
    }
  }
  // Each child's rectangle in the box's space, with the origin at the box's lower-left corner.
  std::vector<Rect> Placed() {
    canvas->ForceUpdateCanvas();
    return Current();
  }
  std::vector<Rect> Current() const {
    std::vector<Rect> rects;
    for (auto* rt : children) {
      const Rect r = rt->LocalRect();
      const Vector2 p = rt->PivotInParent();
      // PivotInParent counts from the box's centre, so half the box's size is added. For the
      // second child, pivot (0, 1), in the upper-left case: y = 65 - 40 + 150 = 175.
      rects.push_back({p.x + r.x + 200, p.y + r.y + 150, r.width, r.height});
    }
    return rects;
  }
  engine::SceneObject* box;
  canvas::LayoutGroup* layout;
  std::vector<canvas::RectTransform*> children;
};

TEST_F(LayoutGroupTest, ColumnKeepsPaddingAndSpacingByAlignment) {
  // The order is left, right, top, bottom, as the inside worked out below shows.
  layout->padding = {10, 20, 30, 40};
  layout->spacing = 5;
  struct Case {
    Alignment alignment;
    std::vector<Rect> rects;
  };
  // Inside: x 10..380, y 40..270; the column is 50 + 40 + 30 + 2 * 5 = 130 high.
  const Case cases[] = {
      {Alignment::UpperLeft, {{10, 220, 100, 50}, {10, 175, 60, 40}, {10, 140, 80, 30}}},
      {Alignment::MiddleCenter, {{145, 170, 100, 50}, {165, 125, 60, 40}, {155, 90, 80, 30}}},
      {Alignment::LowerRight, {{280, 120, 100, 50}, {320, 75, 60, 40}, {300, 40, 80, 30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    layout->childAlignment = c.alignment;
    // In the centred case the column's top is at 155 + 130 / 2 = 220, so the first child starts at
    // 220 - 50 = 170.
    EXPECT_EQ(Placed(), c.rects);
  }
}

TEST_F(LayoutGroupTest, RowPlacesChildrenSideBySide) {
  layout->orientation = Orientation::Horizontal;
  layout->padding = {10, 20, 30, 40};
  layout->spacing = 5;
  layout->childAlignment = Alignment::UpperLeft;
  // Each x is the one before plus width and spacing: 10 + 100 + 5 = 115, then 115 + 60 + 5 = 180.
  // The tops all lie at 270.
  EXPECT_EQ(Placed(), (std::vector<Rect>{{10, 220, 100, 50}, {115, 230, 60, 40}, {180, 240, 80, 30}}));
}

TEST_F(LayoutGroupTest, InactiveChildrenAreLeftOutAndCrossExpansionStretches) {
  children[1]->Owner().SetActive(false);
  layout->expandChildrenAcross = true;
  layout->padding = {10, 10, 0, 0};
  const std::vector<Rect> rects = Placed();
  EXPECT_EQ(rects[0], Rect(10, 250, 380, 50));
  // The third child follows the first directly, 250 - 30 = 220, with no gap for the inactive one.
  EXPECT_EQ(rects[2], Rect(10, 220, 380, 30));
}

TEST_F(LayoutGroupTest, ChangingThePaddingMovesTheChildrenInTheNextFrame) {
  world.Step();
  // Read with Current(), as Placed() would force the layout that the step is meant to do by
  // itself.
  EXPECT_EQ(Current()[0].YMax(), 300);
  layout->padding.top = 40;
  world.Step();
  EXPECT_EQ(Current()[0].YMax(), 260);
}

}  // namespace
}  // namespace canvas_tests
