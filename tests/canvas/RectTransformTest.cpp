/*
 * Checks where canvas rectangles end up: their layout from anchors, pivot and size, their resize
 * notices, and the screen point at which a tap reaches them. The fixture hangs one child in a
 * parent of 400 x 200, and the table tests rewrite that child's fields case by case. Local
 * rectangles are measured from the pivot, while tap points are screen pixels from the bottom-left
 * corner.
 */
#include <gtest/gtest.h>

#include <optional>

#include "CanvasFixture.h"
#include "canvas/CanvasButton.h"
#include "canvas/EventSystem.h"

namespace canvas_tests {
namespace {

using engine::Rect;
using engine::Vector2;

class RectTransformTest : public CanvasFixture {
 protected:
  // A parent of 400 x 200 with its pivot at its lower-left corner, at (100, 100) of the canvas.
  RectTransformTest() {
    parent = AddRect("Parent", {100, 100}, {400, 200});
    // Changing the pivot keeps the anchored point, so the parent now runs from (100, 100) to (500,
    // 300) instead of being centred on (100, 100).
    canvas::GetOrAddRect(*parent).pivot = {0, 0};
    child = &canvas::GetOrAddRect(*parent->CreateChild("Child"));
  }
  engine::SceneObject* parent;
  canvas::RectTransform* child;
};

// The local rectangle starts at minus the pivot times the size: a pivot of (0.5, 0.5) on 100 x 50
// gives (-50, -25).
struct LayoutCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect rect;       // expected local rect
  Vector2 pivotAt;  // expected pivot in the parent's space
};

TEST_F(RectTransformTest, PlacesTheRectangleByAnchorsPivotAndSize) {
  // The size is the span between the anchors plus sizeDelta: stretched over 400 x 200 with (-40,
  // -40) it is 360 x 160. The pivot is measured from the anchor: top-right (400, 200) moved by
  // (-10, -20) gives (390, 180).
  const LayoutCase cases[] = {
      {"point anchor at the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50},
       {-50, -25, 100, 50}, {200, 100}},
      {"point anchor top-right, pivot top-right, moved in", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50},
       {-100, -50, 100, 50}, {390, 180}},
      {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200},
       {200, 100}},
      {"stretched and inset by 20 on each side", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40},
       {-180, -80, 360, 160}, {200, 100}},
      {"stretched across the width at the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 60}, {-200, 0, 400, 60},
       {200, 10}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    child->anchorMin = c.anchorMin;
    child->anchorMax = c.anchorMax;
    child->pivot = c.pivot;
    child->anchoredPosition = c.anchoredPosition;
    child->sizeDelta = c.sizeDelta;
    EXPECT_EQ(child->LocalRect(), c.rect);
    EXPECT_EQ(child->PivotInParent(), c.pivotAt);
  }
}

TEST_F(RectTransformTest, OffsetsAreTheCornersDistancesFromTheAnchorCorners) {
  child->StretchToParent();
  // Both offsets are set before either is read, so the checks also show that moving the upper
  // corner leaves the lower one where it was.
  child->SetOffsetMin({30, 10});
  child->SetOffsetMax({-50, -20});
  EXPECT_EQ(child->OffsetMin(), Vector2(30, 10));
  EXPECT_EQ(child->OffsetMax(), Vector2(-50, -20));
  // The rectangle runs from (30, 10) to (350, 180) of the parent, whose origin is its corner.
  const Rect r = child->LocalRect();
  // The local rectangle counts from the pivot, so the pivot's place is added to compare in the
  // parent's space.
  const Vector2 p = child->PivotInParent();
  EXPECT_EQ(Rect(p.x + r.x, p.y + r.y, r.width, r.height), Rect(30, 10, 320, 170));
}

TEST_F(RectTransformTest, ResizeNoticeIsRaisedOnceWhenTheSizeChangesAndNotWhenItMoves) {
  child->StretchToParent();
  int notices = 0;
  child->onResize.AddListener([&] { ++notices; });
  world.Step(2);
  EXPECT_EQ(notices, 0) << "the first layout only records the size";
  // With stretched anchors this shifts both corners alike and leaves the size at 400 x 200.
  child->anchoredPosition = {40, 40};
  world.Step(2);
  EXPECT_EQ(notices, 0);
  // None of the child's own fields change; it grows to 500 x 200 only because it is stretched over
  // its parent. The extra frames would show a notice raised twice.
  canvas::GetOrAddRect(*parent).sizeDelta = {500, 200};
  world.Step(3);
  EXPECT_EQ(notices, 1);
}

TEST_F(RectTransformTest, TheCanvasRectangleReportsAScreenResize) {
  // Matches by width instead of the fixture's height. At 1440 px across, the scale is 1440 / 1920
  // = 0.75, so the height becomes 1080 / 0.75 = 1440 units.
  canvas->matchWidthOrHeight = 0;
  int notices = 0;
  canvas::GetOrAddRect(*root).onResize.AddListener([&] { ++notices; });
  // Records the first size, which raises no notice; without this frame the new size would be the
  // first one seen.
  world.Step();
  recorder->outputSizePx = {1440, 1080};  // 4:3: at the reference width the canvas grows taller
  world.Step();
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(canvas::GetOrAddRect(*root).Size(), Vector2(1920, 1440));
}

struct TapCase {
  const char* name;
  Vector2 pivot, anchoredPosition, sizeDelta;
  float turnDegrees, scale;
  float canvasScale;  // screen pixels per canvas unit
  Vector2 tapPx;      // expected, origin bottom-left
};

TEST_F(RectTransformTest, TapPointIsTheRectangleCentreOnScreenAndATouchThereReachesIt) {
  // The child hangs at the parent's lower-left corner, (100, 100) of the canvas.
  const TapCase cases[] = {
      {"centred pivot", {0.5f, 0.5f}, {50, 20}, {100, 40}, 0, 1, 1, {150, 120}},
      {"corner pivot", {0, 0}, {10, 20}, {100, 50}, 0, 1, 1, {160, 145}},
      // Turned a quarter around its left edge and doubled: it stands up from (300, 200).
      {"turned and scaled around an edge pivot", {0, 0.5f}, {200, 100}, {100, 40}, 90, 2, 1, {300, 300}},
      {"on a canvas at twice the reference", {0, 0}, {10, 20}, {100, 50}, 0, 1, 2, {320, 290}},
  };
  // With a point anchor at the corner, the pivot lands at (100, 100) plus anchoredPosition. For
  // the corner pivot that is (110, 120), and half the size, (50, 25), leads to the centre at (160,
  // 145). In the turned case the centre lies 50 units right of the pivot, doubled to 100 and
  // turned upward: (300, 300).
  child->anchorMin = child->anchorMax = {0, 0};
  child->Owner().AddComponent<canvas::CanvasImage>();
  child->Owner().AddComponent<canvas::CanvasButton>();
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Half the reference size on the same screen makes a unit 2 px, so (160, 145) is tapped at
    // (320, 290).
    canvas->referenceResolution = Vector2{1920, 1080} / c.canvasScale;
    child->pivot = c.pivot;
    child->anchoredPosition = c.anchoredPosition;
    child->sizeDelta = c.sizeDelta;
    child->GetTransform().SetLocalEulerAngles({0, 0, c.turnDegrees});
    child->GetTransform().SetLocalScale({c.scale, c.scale, 1});
    // No frame passes after the changes, so the tap point has to follow from the fields as they
    // are now.
    const std::optional<Vector2> tap = child->TapPointPx();
    ASSERT_TRUE(tap);
    EXPECT_NEAR(tap->x, c.tapPx.x, 1e-3);
    EXPECT_NEAR(tap->y, c.tapPx.y, 1e-3);
    EXPECT_EQ(canvas::EventSystem::Current()->HandlerObjectAt(*tap), &child->Owner());
  }
}

// A finger touches only what is on the screen (1920 x 1080, the canvas at its reference).
TEST_F(RectTransformTest, APartlyHiddenRectangleIsTappedOnItsPartOnScreenAndNothingIsTouchedOffIt) {
  canvas::CanvasImage* low = AddImage("Low", {960, 40}, {400, 200});  // y -60 to 140
  const std::optional<Vector2> tap = canvas::GetOrAddRect(low->Owner()).TapPointPx();
  ASSERT_TRUE(tap);
  EXPECT_NEAR(tap->x, 960, 1e-3);
  // The middle of the visible part, y 0 to 140; the whole rectangle's centre would be at 40.
  EXPECT_NEAR(tap->y, 70, 1e-3);
  EXPECT_EQ(canvas->Raycast(*tap).graphic, low);
  EXPECT_EQ(canvas->Raycast({960, -30}).graphic, nullptr);  // on it, but off the screen

  // Now y runs from -300 to -100, wholly below the screen, which leaves no point to tap.
  canvas::GetOrAddRect(low->Owner()).anchoredPosition = {960, -200};
  EXPECT_FALSE(canvas::GetOrAddRect(low->Owner()).TapPointPx());
}

TEST_F(RectTransformTest, ARectangleOffACanvasHasNoTapPoint) {
  engine::SceneObject* loose = world.Create("Loose");
  EXPECT_FALSE(canvas::GetOrAddRect(*loose).TapPointPx());
}

}  // namespace
}  // namespace canvas_tests
