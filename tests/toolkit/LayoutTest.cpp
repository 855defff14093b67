/*
 * Checks where the toolkit puts things: grid cells, the size of a UI unit under a root, the bounds
 * of widget trees, the offset that brings content into a view, and anchors. Each test builds a
 * small object tree in a ToolkitWorld and compares positions with numbers worked out by hand. Some
 * results are computed on request, as by Reposition() or the WidgetBounds functions, while
 * anchors, cameras and repositionNow take effect in a frame, so those tests call Step() before
 * they look. The parameterised suites take their instance names from the first field of their case
 * structs.
 */
#include <gtest/gtest.h>

#include "ToolkitWorld.h"
#include "toolkit/Anchor.h"
#include "toolkit/Grid.h"
#include "toolkit/TextureWidget.h"
#include "toolkit/WidgetBounds.h"
#include "support/NamedCase.h"

using namespace toolkit_tests;
using testing_support::PrintTo;  // for the case structs at file scope

namespace {

using testing_support::PrintTo;

struct GridCase {
  const char* name;
  toolkit::Grid::Arrangement arrangement;
  int maxPerLine;
  bool sorted;
  std::vector<engine::Vector2> expected;  // of the children "c", "a", "b", "d" in child order
};

class GridLayout : public ::testing::TestWithParam<GridCase> {};

}  // namespace

TEST_P(GridLayout, ChildrenArePlacedInCells) {
  const GridCase c = GetParam();
  ToolkitWorld ui;
  engine::SceneObject* gridObject = ui.world.Create("Grid", ui.root);
  auto* grid = gridObject->AddComponent<toolkit::Grid>();
  grid->cellWidth = 100;
  grid->cellHeight = 50;
  grid->arrangement = c.arrangement;
  grid->maxPerLine = c.maxPerLine;
  grid->sorted = c.sorted;
  std::vector<engine::SceneObject*> children;
  // Created out of alphabetical order so that sorting shows. `expected` follows this order even in
  // the sorted case: there "a" gets x 0, "b" 100, "c" 200 and "d" 300, which is listed as 200, 0,
  // 100, 300.
  for (const char* name : {"c", "a", "b", "d"}) children.push_back(ui.world.Create(name, gridObject));
  ui.world.Create("hidden", gridObject)->SetActive(false);
  grid->Reposition();
  for (size_t i = 0; i < children.size(); ++i)
    EXPECT_EQ(children[i]->GetTransform().LocalPosition().XY(), c.expected[i]) << children[i]->Name();
}

// A maxPerLine of 0 means no limit. Lines grow downwards, so their y is negative: in rows of two
// the third child starts the second row at {0, -50}, and in columns of three the fourth starts the
// second column at {100, 0}.
INSTANTIATE_TEST_SUITE_P(
    Arrangements, GridLayout,
    ::testing::Values(
        GridCase{"OneUnlimitedRow", toolkit::Grid::Arrangement::Horizontal, 0, false, {{0, 0}, {100, 0}, {200, 0}, {300, 0}}},
        GridCase{"RowsOfTwo", toolkit::Grid::Arrangement::Horizontal, 2, false, {{0, 0}, {100, 0}, {0, -50}, {100, -50}}},
        GridCase{"ColumnsOfThree", toolkit::Grid::Arrangement::Vertical, 3, false, {{0, 0}, {0, -50}, {0, -100}, {100, 0}}},
        GridCase{"SortedByName", toolkit::Grid::Arrangement::Horizontal, 0, true, {{200, 0}, {0, 0}, {100, 0}, {300, 0}}}),
    testing_support::CaseName());

TEST(GridTest, RepositionNowLaysOutInTheNextFrame) {
  ToolkitWorld ui;
  engine::SceneObject* gridObject = ui.world.Create("Grid", ui.root);
  auto* grid = gridObject->AddComponent<toolkit::Grid>();
  // This frame runs while the grid is still empty, so the positions checked below come from the
  // later request.
  ui.Step();
  engine::SceneObject* late = ui.world.Create("late", gridObject);
  ui.world.Create("later", gridObject);
  grid->cellWidth = 30;
  grid->repositionNow = true;
  ui.Step();
  // The grid clears the flag itself, which makes it a request for one layout.
  EXPECT_FALSE(grid->repositionNow);
  EXPECT_EQ(late->GetTransform().LocalPosition().x, 0);
  // The second child at 30 is the real proof, since an object that was never placed could be at 0
  // as well.
  EXPECT_EQ(gridObject->Child(1)->GetTransform().LocalPosition().x, 30);
}

struct RootCase {
  const char* name;
  engine::Vector2 screenPx;
  int manualHeight;
  float adjustment;
};

class UiRootAdjustment : public ::testing::TestWithParam<RootCase> {};

// The adjustment is the number of UI units per screen pixel, manualHeight divided by the screen
// height: 720 / 1080 is about 0.667. The width has no part in it, so 2400x1080 at a design height
// of 1080 gives 1.
TEST_P(UiRootAdjustment, OneUiUnitIsOneDesignPixelOnAnyScreen) {
  const RootCase c = GetParam();
  ToolkitWorld ui(c.screenPx, c.manualHeight);
  engine::SceneObject* inside = ui.world.Create("Inside", ui.root);
  EXPECT_FLOAT_EQ(ui.uiRoot->PixelSizeAdjustment(), c.adjustment);
  // The static lookup starts from an object below the root and must find the same value.
  EXPECT_FLOAT_EQ(toolkit::UiRoot::GetPixelSizeAdjustment(inside), c.adjustment);
  ui.Step();
  // The camera shows exactly the design height: the top of the screen is manualHeight / 2 up.
  auto* camera = ui.cameraObject->GetComponent<engine::Camera>();
  EXPECT_FLOAT_EQ(camera->orthographicSize, c.manualHeight / 2.0f);
  EXPECT_NEAR(camera->WorldToScreenPoint({0, c.manualHeight / 2.0f, 0}).y, c.screenPx.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Screens, UiRootAdjustment,
                         ::testing::Values(RootCase{"DesignSize", {1280, 720}, 720, 1},
                                           RootCase{"TallerScreen", {1920, 1080}, 720, 720.0f / 1080},
                                           RootCase{"ShorterScreen", {1024, 768}, 1080, 1080.0f / 768},
                                           RootCase{"WideScreenAtDesignHeight", {2400, 1080}, 1080, 1}),
                         testing_support::CaseName());

// A root with a minimum width shows at least that many units across: on a screen narrower than
// minimumWidth : manualHeight the width decides the unit, and the cameras show more height.
TEST(UiRootTest, OnANarrowScreenTheMinimumWidthDecidesTheUnit) {
  // The expected adjustment is the larger of 1080 / height and 1440 / width. For 1280x720 that is
  // 1.5 against 1.125, so the height decides; 1024x768 has exactly the 4:3 shape of 1440 : 1080
  // and both agree; for 800x1280 it is 0.84 against 1.8, so the width decides.
  struct Case {
    engine::Vector2 screenPx;
    float adjustment;
  };
  for (const Case c : {Case{{1280, 720}, 1.5f}, Case{{1024, 768}, 1080.0f / 768}, Case{{800, 1280}, 1.8f},
                       Case{{1080, 2340}, 1440.0f / 1080}}) {
    SCOPED_TRACE(testing::Message() << c.screenPx.x << "x" << c.screenPx.y);
    ToolkitWorld ui(c.screenPx, 1080);
    ui.uiRoot->minimumWidth = 1440;
    ui.Step();
    EXPECT_FLOAT_EQ(ui.uiRoot->PixelSizeAdjustment(), c.adjustment);
    auto* camera = ui.cameraObject->GetComponent<engine::Camera>();
    // Half the visible height in units: 1280 * 1.8 / 2 = 1152 on the 800x1280 screen, well over
    // the 540 that the design height alone would give.
    EXPECT_NEAR(camera->orthographicSize, c.screenPx.y * c.adjustment / 2, 1e-3);
    // Half the visible width, 800 * 1.8 / 2 = 720 units there, must land on the right edge of the
    // screen.
    EXPECT_NEAR(camera->WorldToScreenPoint({c.screenPx.x * c.adjustment / 2, 0, 0}).x, c.screenPx.x, 1e-2);
  }
}

TEST(UiRootTest, WithoutARootTheAdjustmentIsOne) {
  ToolkitWorld ui;
  EXPECT_EQ(toolkit::UiRoot::GetPixelSizeAdjustment(ui.world.Create("Loose")), 1);
}

TEST(UiRootTest, TheRootKeepsScaleOne) {
  ToolkitWorld ui;
  // A scale set from outside lasts only until the next frame, when the root puts it back to one.
  ui.root->GetTransform().SetLocalScale({2, 2, 2});
  ui.Step();
  EXPECT_EQ(ui.root->GetTransform().LocalScale(), engine::Vector3::One());
}

namespace {

class BoundsTest : public ::testing::Test {
 protected:
  // `position` is relative to the parent and is the middle of the widget, as the expected bounds
  // below assume.
  toolkit::TextureWidget* Add(engine::SceneObject* parent, engine::Vector3 position, float w, float h) {
    engine::SceneObject* o = ui.world.Create("w", parent);
    o->GetTransform().SetLocalPosition(position);
    auto* widget = o->AddComponent<toolkit::TextureWidget>();
    widget->SetSize(w, h);
    return widget;
  }
  ToolkitWorld ui;
};

}  // namespace

// The first widget spans x 90 to 110 and y -5 to 5, the second x 280 to 320 and y 30 to 70, and
// the result is their union. The inactive one would pull the lower edge down to -255 if it were
// counted.
TEST_F(BoundsTest, AbsoluteBoundsCoverEveryActiveWidgetOfTheTree) {
  engine::SceneObject* tree = ui.world.Create("Tree", ui.root);
  tree->GetTransform().SetLocalPosition({100, 0, 0});
  Add(tree, {0, 0, 0}, 20, 10);
  toolkit::TextureWidget* far = Add(tree, {200, 50, 0}, 40, 40);
  Add(&far->Owner(), {0, -300, 0}, 10, 10)->Owner().SetActive(false);
  const toolkit::Bounds b = toolkit::WidgetBounds::CalculateAbsolute(tree->GetTransform());
  EXPECT_EQ(b.Min().XY(), (engine::Vector2{90, -5}));
  EXPECT_EQ(b.Max().XY(), (engine::Vector2{320, 70}));
}

// The tree's offset from the frame is (50, -50), which the frame's scale of 2 halves to (25, -25).
// The half size (10, 5) shrinks to (5, 2.5) in the same way.
TEST_F(BoundsTest, RelativeBoundsAreInTheOtherTransformsSpace) {
  engine::SceneObject* tree = ui.world.Create("Tree", ui.root);
  tree->GetTransform().SetLocalPosition({100, 0, 0});
  Add(tree, {0, 0, 0}, 20, 10);
  engine::SceneObject* frame = ui.world.Create("Frame", ui.root);
  frame->GetTransform().SetLocalPosition({50, 50, 0});
  frame->GetTransform().SetLocalScale({2, 2, 1});
  const toolkit::Bounds b = toolkit::WidgetBounds::CalculateRelative(frame->GetTransform(), tree->GetTransform());
  EXPECT_EQ(b.center.XY(), (engine::Vector2{25, -25}));
  EXPECT_EQ(b.extents.XY(), (engine::Vector2{5, 2.5f}));
}

// The box must collapse to the object's own position; one left at the origin would wrongly stretch
// any area built from it.
TEST_F(BoundsTest, ATreeWithoutWidgetsHasZeroSizeAtItsPosition) {
  engine::SceneObject* empty = ui.world.Create("Empty", ui.root);
  empty->GetTransform().SetLocalPosition({7, 8, 0});
  const toolkit::Bounds b = toolkit::WidgetBounds::CalculateAbsolute(empty->GetTransform());
  EXPECT_EQ(b.center, (engine::Vector3{7, 8, 0}));
  EXPECT_EQ(b.extents, engine::Vector3{});
}

struct ConstrainCase {
  const char* name;
  float contentLo, contentHi;  // the view is [0, 10]
  float offset;
};

class ConstrainOffset : public ::testing::TestWithParam<ConstrainCase> {};

// Content narrower than the view is moved just far enough to lie inside it: 8 to 14 needs -4.
// Wider content is moved just far enough to cover it: -15 to 5 leaves 5 to 10 bare and needs +5,
// while -5 to 15 already covers it. The y ranges are equal, so that axis must stay at 0.
TEST_P(ConstrainOffset, ContentIsMovedIntoOrOverTheView) {
  const ConstrainCase c = GetParam();
  const engine::Vector2 o = toolkit::ConstrainRectOffset({c.contentLo, 0}, {c.contentHi, 1}, {0, 0}, {10, 1});
  EXPECT_FLOAT_EQ(o.x, c.offset);
  EXPECT_FLOAT_EQ(o.y, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConstrainOffset,
                         ::testing::Values(ConstrainCase{"InsideStays", 2, 8, 0},
                                           ConstrainCase{"PastTheLowEdgeMovesUp", -3, 3, 3},
                                           ConstrainCase{"PastTheHighEdgeMovesDown", 8, 14, -4},
                                           ConstrainCase{"WiderPastTheLowEdgeAlignsTheHighEnd", -15, 5, 5},
                                           ConstrainCase{"WiderOverTheViewStays", -5, 15, 0},
                                           ConstrainCase{"AsWideAsTheViewIsAligned", 1, 11, -1}),
                         testing_support::CaseName());

// The view is 1280x720 units around the origin, so its top right corner is (640, 360), and the
// pixel offset brings the object to (630, 340).
TEST_F(BoundsTest, AnAnchorKeepsItsObjectAtASideOfTheView) {
  engine::SceneObject* o = ui.world.Create("Corner", ui.root);
  auto* anchor = o->AddComponent<toolkit::Anchor>();
  anchor->side = toolkit::Anchor::Side::TopRight;
  anchor->pixelOffset = {-10, -20};
  ui.Step();
  EXPECT_EQ(o->GetTransform().Position().XY(), (engine::Vector2{630, 340}));
}

// relativeOffset is a fraction of the container's size. The first container's right edge is 100 +
// 20 = 120, and half its width of 40 adds 20, giving 140. The second gives -300 + 5 + 5 = -290, at
// its own height of 100.
TEST_F(BoundsTest, AnAnchorFollowsItsContainerWidgetWhichCanChange) {
  toolkit::TextureWidget* first = Add(ui.root, {100, 0, 0}, 40, 20);
  toolkit::TextureWidget* second = Add(ui.root, {-300, 100, 0}, 10, 10);
  engine::SceneObject* o = ui.world.Create("Filler", ui.root);
  auto* anchor = o->AddComponent<toolkit::Anchor>();
  anchor->side = toolkit::Anchor::Side::Right;
  anchor->relativeOffset = {0.5f, 0};
  anchor->SetContainer(first);
  ui.Step();
  EXPECT_EQ(o->GetTransform().Position().XY(), (engine::Vector2{140, 0}));
  anchor->SetContainer(second);
  ui.Step();
  EXPECT_EQ(o->GetTransform().Position().XY(), (engine::Vector2{-290, 100}));
}
