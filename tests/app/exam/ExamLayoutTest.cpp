// The exam screen at every screen shape: the cards fully on screen, clear of the back button and
// of each other and large enough for a small finger; the middle card clear of the name under it
// and the stars above it; and the cards laid out again in the next frame when the screen turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ExamWorld.h"
#include "app/exam/ExamLayout.h"
#include "support/NamedCase.h"
#include "toolkit/UiRoot.h"

using app::ExamPlaces;
using exam_test::ExamWorld;

namespace {

using testing_support::PrintTo;

struct Shape {
  const char* name;
  int width, height;
  int cards;
};

class ExamScreenShape : public ::testing::TestWithParam<Shape> {};

struct Box {
  float left, right, bottom, top;
};
Box Framed(const ExamPlaces::Place& p, float border) {
  return {p.center.x - p.size.x / 2 - border, p.center.x + p.size.x / 2 + border, p.center.y - p.size.y / 2 - border,
          p.center.y + p.size.y / 2 + border};
}
bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

TEST_P(ExamScreenShape, EveryCardIsOnScreenApartAndLargeEnoughForAFinger) {
  const Shape& shape = GetParam();
  ExamWorld w({.screen = {shape.width, shape.height}});
  app::Exam& exam = w.Open();
  ASSERT_EQ(static_cast<int>(exam.screenCards.size()), shape.cards);
  const ExamPlaces& places = exam.layout->Places();
  const app::ExamLayoutValues& v = exam.layout->values;
  // The screen in UI units: 1080 high, or 1440 wide when it is held upright.
  const float unitsPerPx = toolkit::UiRoot::GetPixelSizeAdjustment(&exam.Owner());
  const float halfWidth = static_cast<float>(shape.width) * unitsPerPx / 2;
  const float halfHeight = static_cast<float>(shape.height) * unitsPerPx / 2;
  const float shortSidePx = static_cast<float>(std::min(shape.width, shape.height));

  for (size_t k = 0; k < places.cells.size(); ++k) {
    const Box box = Framed(places.cells[k], v.frameBorder);
    EXPECT_GE(box.left, -halfWidth) << k;
    EXPECT_LE(box.right, halfWidth) << k;
    EXPECT_GE(box.bottom, -halfHeight) << k;
    EXPECT_LE(box.top, halfHeight - v.topBar) << k;  // under the back button
    const float tapSidePx = std::min(places.cells[k].size.x, places.cells[k].size.y) / unitsPerPx;
    EXPECT_GE(tapSidePx, 0.15f * shortSidePx) << k;
    for (size_t j = 0; j < k; ++j) EXPECT_FALSE(Overlap(box, Framed(places.cells[j], v.frameBorder))) << j << " " << k;
    // The card's picture and tap area are the cell.
    EXPECT_EQ(w.Card(static_cast<int>(k)).frameSize, places.cells[k].size);
  }
  const float zoom = places.middle.size.x / places.cells[0].size.x;
  const Box middle = Framed(places.middle, v.frameBorder * zoom);
  EXPECT_GE(middle.left, -halfWidth);
  EXPECT_LE(middle.right, halfWidth);
  EXPECT_LE(middle.top, halfHeight - v.topBar);
  EXPECT_GE(middle.bottom, v.bottomBar - halfHeight);  // over the name
  // The stars sit above the middle card, never on its picture, on screen and clear of the back
  // button in the top left corner (it reaches topBar in from the edges).
  const float starHalf = v.starSize * places.starScale / 2;
  const float rowLeft = -places.starSpacing - starHalf, rowBottom = places.starRowCenter.y - starHalf;
  EXPECT_GE(rowBottom, middle.top);
  EXPECT_LE(places.starRowCenter.y + starHalf, halfHeight);
  EXPECT_TRUE(rowLeft >= -halfWidth + v.topBar || places.starRowCenter.y + starHalf <= halfHeight - v.topBar);
}

INSTANTIATE_TEST_SUITE_P(Exam, ExamScreenShape,
                         ::testing::Values(Shape{"Wide16x9", 1280, 720, 4}, Shape{"Tablet4x3", 1024, 768, 4},
                                           Shape{"Phone2340x1080", 2340, 1080, 4}, Shape{"Portrait800x1280", 800, 1280, 3},
                                           Shape{"TallPortrait1080x2340", 1080, 2340, 3},
                                           Shape{"PortraitTablet768x1024", 768, 1024, 3}),
                         testing_support::CaseName());

TEST(ExamScreenTurn, TheCardsAreLaidOutAgainInTheNextFrame) {
  ExamWorld w;
  app::Exam& exam = w.Open();
  w.world.Advance(2);  // the first question: the cards are in their cells
  w.world.SetScreenSize(800, 1280);
  w.world.Step();
  const ExamPlaces& places = exam.layout->Places();
  const float halfWidth = 800 * toolkit::UiRoot::GetPixelSizeAdjustment(&exam.Owner()) / 2;
  for (int k = 0; k < 4; ++k) {
    const auto& cell = places.cells[static_cast<size_t>(k)];
    EXPECT_LE(std::abs(cell.center.x) + cell.size.x / 2, halfWidth);
    EXPECT_EQ(w.Card(k).frameSize, places.cells[static_cast<size_t>(k)].size);
    EXPECT_EQ(w.Card(k).GetTransform().LocalPosition().XY(), places.cells[static_cast<size_t>(k)].center);
  }
}

}  // namespace
