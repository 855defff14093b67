#include <gtest/gtest.h>

#include <vector>

#include "backend/sdl/UprightQuad.h"

using backend::CropQuad;
using backend::FindUprightQuad;
using backend::UprightQuad;
using engine::Color;
using engine::RectInt;
using engine::Vertex;

namespace {

// The corners of (10, 20)-(50, 40) as a widget's mesh gives them: bottom-left, bottom-right,
// top-right, top-left, with the texture upright on them.
std::vector<Vertex> Corners(Color color = Color::White()) {
  return {{{10, 40}, color, {0, 1}}, {{50, 40}, color, {1, 1}}, {{50, 20}, color, {1, 0}}, {{10, 20}, color, {0, 0}}};
}

TEST(UprightQuad, TwoTrianglesOnADiagonalAreTheirRectangle) {
  const auto quad = FindUprightQuad(Corners(), {0, 1, 2}, {0, 2, 3}, true);
  ASSERT_TRUE(quad);
  EXPECT_EQ(quad->dstPx, (RectInt{10, 20, 40, 20}));
  EXPECT_EQ(quad->uvTopLeft, (engine::Vector2{0, 0}));
  EXPECT_EQ(quad->uvBottomRight, (engine::Vector2{1, 1}));
}

TEST(UprightQuad, OtherTrianglesAreLeftToTheTriangleRasteriser) {
  struct Case {
    const char* what;
    std::vector<Vertex> vertices;
    int a[3], b[3];
  };
  std::vector<Vertex> turned = Corners();
  turned[2].positionPx = {52, 18};
  std::vector<Vertex> twoColours = Corners();
  twoColours[1].color = Color::Black();
  std::vector<Vertex> mirrored = Corners();
  for (Vertex& v : mirrored) v.uv.x = 1 - v.uv.x;
  std::vector<Vertex> flat = Corners();
  for (Vertex& v : flat) v.positionPx.y = 20;
  const Case cases[] = {
      {"turned", turned, {0, 1, 2}, {0, 2, 3}},
      {"two colours", twoColours, {0, 1, 2}, {0, 2, 3}},
      {"the texture mirrored", mirrored, {0, 1, 2}, {0, 2, 3}},
      {"sharing a side, not a diagonal", Corners(), {0, 1, 2}, {0, 1, 3}},
      {"one triangle twice", Corners(), {0, 1, 2}, {0, 1, 2}},
      {"a corner twice in one triangle", Corners(), {0, 0, 2}, {0, 2, 3}},
      {"no area", flat, {0, 1, 2}, {0, 2, 3}},
      {"an index past the vertices", Corners(), {0, 1, 2}, {0, 2, 4}},
  };
  for (const Case& c : cases) EXPECT_FALSE(FindUprightQuad(c.vertices, c.a, c.b, true)) << c.what;
  // Without a texture, its coordinates do not matter.
  EXPECT_TRUE(FindUprightQuad(mirrored, {0, 1, 2}, {0, 2, 3}, false));
}

TEST(UprightQuad, IsCutToTheClipRectangleInWholeTexels) {
  // A 100 x 50 texture drawn twice its size over (-40, 10)-(160, 110): the left fifth and the
  // bottom tenth fall outside a clip rectangle of (0, 0)-(200, 100).
  UprightQuad quad{{-40, 10, 200, 100}, {0, 0}, {1, 1}, Color::White()};
  const auto copy = CropQuad(quad, 100, 50, {0, 0, 200, 100});
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->dstPx, (RectInt{0, 10, 160, 90}));
  EXPECT_EQ(copy->srcPx, (RectInt{20, 0, 80, 45}));

  // Part of a texture (an atlas sprite) inside the clip keeps its own texels.
  quad = {{10, 10, 30, 30}, {0.25f, 0.5f}, {0.5f, 0.75f}, Color::White()};
  EXPECT_EQ(CropQuad(quad, 64, 64, {0, 0, 100, 100})->srcPx, (RectInt{16, 32, 16, 16}));

  // At least one texel, however little shows.
  quad = {{0, 0, 1000, 1000}, {0, 0}, {1, 1}, Color::White()};
  const auto sliver = CropQuad(quad, 10, 10, {999, 0, 1, 1});
  ASSERT_TRUE(sliver);
  EXPECT_EQ(sliver->srcPx, (RectInt{9, 0, 1, 1}));

  EXPECT_FALSE(CropQuad(quad, 10, 10, {1000, 0, 50, 50}));  // nothing of it inside
}

}  // namespace
