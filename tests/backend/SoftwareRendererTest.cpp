/*
 * Draws quads, textures and a render target with the software renderer and checks single pixels of
 * the result. A test calls BeginFrame, clears and draws, then calls Finish, which ends the frame
 * and reads it into the fixture's image; At looks up pixels in that image and so needs Finish
 * first. Coordinates are pixels from the top left, and texture 0 stands for plain vertex colour.
 * The screen size is a fixture member that the renderer asks for through a callback, so a test can
 * change it between frames.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "backend/sdl/SdlRenderer.h"

using backend::SdlRenderer;
using engine::Color;
using engine::Vector2;
using engine::Vertex;

namespace {

using Rgba = std::array<int, 4>;

class SoftwareRenderer : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = SdlRenderer::CreateSoftware([this] { return screen; });
    ASSERT_TRUE(renderer);
  }
  // Bytes are widened to int so that a failed comparison prints numbers instead of characters.
  Rgba At(int x, int y) {
    const std::uint8_t* p = frame.Pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
  }
  // A failed assertion here leaves this helper alone; the calling test goes on.
  void Finish() {
    renderer->EndFrame();
    ASSERT_TRUE(renderer->ReadPixels(frame));
  }
  // An axis-aligned quad from (x0, y0) to (x1, y1) in target pixels, top-left origin.
  void Quad(engine::TextureId texture, float x0, float y0, float x1, float y1, Color color) {
    // The corners go clockwise from the top left, and the texture coordinates stretch the whole
    // texture over the quad.
    const std::array<Vertex, 4> v{Vertex{{x0, y0}, color, {0, 0}}, Vertex{{x1, y0}, color, {1, 0}},
                                  Vertex{{x1, y1}, color, {1, 1}}, Vertex{{x0, y1}, color, {0, 1}}};
    // The two triangles share the diagonal from corner 0 to corner 2.
    const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    renderer->DrawTriangles(texture, v, indices, engine::BlendMode::Alpha);
  }
  // Declared before the renderer, whose callback reads it, so it is destroyed after the renderer.
  Vector2 screen{64, 48};
  std::unique_ptr<SdlRenderer> renderer;
  engine::Image frame;
};

TEST_F(SoftwareRenderer, DrawsAColouredQuadOnExactlyItsPixels) {
  renderer->BeginFrame();
  renderer->Clear(Color::Black());
  // The right and bottom edges are exclusive: x 10 to 20 fills columns 10 to 19, and y 5 to 25
  // fills rows 5 to 24.
  Quad(0, 10, 5, 20, 25, Color(1, 0, 0, 1));
  Finish();
  ASSERT_EQ(frame.width, 64);
  ASSERT_EQ(frame.height, 48);
  EXPECT_EQ(At(10, 5), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(At(19, 24), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(At(15, 15), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(At(9, 15), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(At(20, 15), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(At(15, 4), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(At(15, 25), (Rgba{0, 0, 0, 255}));
}

TEST_F(SoftwareRenderer, QuadsThatMeetBetweenPixelsLeaveNoSeam) {
  // The slices of a sliced picture, scaled so that they meet at fractions of a pixel.
  renderer->BeginFrame();
  renderer->Clear(Color::Black());
  const float edges[] = {4.3f, 11.6f, 30.45f, 41.7f};
  // Three quads meet at 11.6 and 30.45. Pixels 11 and 30 are each shared by two quads and must
  // still be fully white.
  for (int i = 0; i + 1 < 4; ++i) Quad(0, edges[i], 2.6f, edges[i + 1], 20.4f, Color::White());
  Finish();
  // Columns 4 and 41 are left out, because the outer edges at 4.3 and 41.7 cut through them.
  for (int x = 5; x < 41; ++x) EXPECT_EQ(At(x, 10), (Rgba{255, 255, 255, 255})) << "x " << x;
}

TEST_F(SoftwareRenderer, ATextureWrittenInPlaceIsWrittenOnceAndDrawsItsPixels) {
  int writes = 0;
  const engine::TextureId texture = renderer->CreateTextureInPlace(4, 2, false, [&](const engine::PixelRows& rows) {
    ++writes;
    EXPECT_EQ(rows.width, 4);
    EXPECT_EQ(rows.height, 2);
    // Four pixels of 4 bytes need 16 bytes, but a row may be longer, so each row is reached
    // through Row instead of a computed offset.
    EXPECT_GE(rows.pitchBytes, 16);
    for (int y = 0; y < rows.height; ++y)
      for (int x = 0; x < rows.width; ++x) {
        std::uint8_t* p = rows.Row(y) + x * 4;
        // Red grows with x and green with y, so swapped rows or columns would change the colours
        // checked below.
        p[0] = static_cast<std::uint8_t>(x * 60);
        p[1] = static_cast<std::uint8_t>(y * 200);
        p[2] = 30;
        p[3] = 255;
      }
    return true;
  });
  ASSERT_NE(texture, 0u);
  EXPECT_EQ(writes, 1);
  renderer->BeginFrame();
  renderer->Clear(Color::Black());
  // The quad has the texture's own size, so each texel lands on one pixel.
  Quad(texture, 0, 0, 4, 2, Color::White());
  Finish();
  EXPECT_EQ(At(0, 0), (Rgba{0, 0, 30, 255}));
  EXPECT_EQ(At(3, 0), (Rgba{180, 0, 30, 255}));
  EXPECT_EQ(At(2, 1), (Rgba{120, 200, 30, 255}));
}

TEST_F(SoftwareRenderer, ATextureWhoseWriteFailsIsNotKept) {
  const int before = renderer->TextureCount();
  // A false result from the callback gives id 0 and must leave the texture count as it was.
  EXPECT_EQ(renderer->CreateTextureInPlace(4, 2, true, [](const engine::PixelRows&) { return false; }), 0u);
  EXPECT_EQ(renderer->TextureCount(), before);
}

TEST_F(SoftwareRenderer, BlendsAHalfTransparentQuadOverTheBackground) {
  renderer->BeginFrame();
  renderer->Clear(Color(0, 0, 1, 1));
  Quad(0, 0, 0, 64, 48, Color(1, 1, 1, 0.5f));
  Finish();
  const Rgba p = At(30, 30);
  // Half of white over no red gives 127.5, so one step either way is allowed; blue stays at 255
  // because both layers have it in full.
  EXPECT_NEAR(p[0], 128, 1);
  EXPECT_NEAR(p[2], 255, 1);
}

TEST_F(SoftwareRenderer, ClearFillsOnlyTheClipRectangle) {
  renderer->BeginFrame();
  renderer->Clear(Color::Black());
  // The rectangle is x, y, width and height, so it covers columns 8 to 23 and rows 8 to 15.
  renderer->SetClipRect(engine::RectInt{8, 8, 16, 8});
  renderer->Clear(Color(0, 1, 0, 1));
  Quad(0, 0, 0, 64, 48, Color(1, 0, 0, 1));  // clipped to the same rectangle
  // The new rectangle replaces the old one, and the blue clear must leave the red quad untouched.
  renderer->SetClipRect(engine::RectInt{30, 30, 4, 4});
  renderer->Clear(Color(0, 0, 1, 1));
  Finish();
  EXPECT_EQ(At(8, 8), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(At(23, 15), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(At(24, 15), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(At(8, 16), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(At(31, 31), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(At(34, 34), (Rgba{0, 0, 0, 255}));
}

TEST_F(SoftwareRenderer, DrawsATextureTintedAndARenderTargetOntoTheScreen) {
  engine::Image picture;
  picture.Resize(2, 1);
  const std::array<std::uint8_t, 8> pixels{255, 255, 255, 255, 0, 255, 0, 255};  // white | green
  std::copy(pixels.begin(), pixels.end(), picture.rgba.begin());
  const engine::TextureId texture = renderer->CreateTexture(picture, false);
  const engine::TextureId target = renderer->CreateRenderTarget(16, 16);
  ASSERT_NE(texture, 0u);
  ASSERT_NE(target, 0u);

  renderer->BeginFrame();
  renderer->SetTarget(target);
  renderer->Clear(Color(1, 1, 0, 1));
  // Target 0 is the screen; without this switch the later draws would go into the offscreen
  // target.
  renderer->SetTarget(0);
  renderer->Clear(Color::Black());
  Quad(texture, 0, 0, 32, 16, Color(1, 0, 1, 1));  // magenta tint: white -> magenta, green -> black
  Quad(target, 40, 20, 56, 36, Color::White());
  Finish();
  // Each of the two texels is 16 pixels wide here, so x 4 and 28 lie well away from the border at
  // 16, where filtering could mix them.
  EXPECT_EQ(At(4, 8), (Rgba{255, 0, 255, 255}));
  EXPECT_EQ(At(28, 8), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(At(48, 28), (Rgba{255, 255, 0, 255}));
  renderer->DestroyTexture(texture);
  renderer->DestroyTexture(target);
  // The count includes render targets, so both must be destroyed to reach 0.
  EXPECT_EQ(renderer->TextureCount(), 0);
}

TEST_F(SoftwareRenderer, TheScreenFollowsTheScreenSize) {
  renderer->BeginFrame();
  renderer->Clear(Color::White());
  Finish();
  screen = {20, 10};
  EXPECT_EQ(renderer->OutputSizePx(), screen);
  renderer->BeginFrame();
  // Black after the white frame shows that the pixel read comes from the new, smaller frame.
  renderer->Clear(Color::Black());
  Finish();
  EXPECT_EQ(frame.width, 20);
  EXPECT_EQ(frame.height, 10);
  EXPECT_EQ(At(19, 9), (Rgba{0, 0, 0, 255}));
}

}  // namespace

namespace {

// A disk made of quads around its centre, each with one corner twice (a triangle without area):
// the way rings and countdowns are drawn.
TEST_F(SoftwareRenderer, DrawsADiskOfDegenerateQuadsInEveryQuadrant) {
  const Vector2 c{32, 24};
  const float r = 20;
  std::vector<Vertex> v;
  std::vector<int> indices;
  constexpr int SEGMENTS = 24;
  for (int i = 0; i < SEGMENTS; ++i) {
    const float a0 = 6.2831853f * i / SEGMENTS, a1 = 6.2831853f * (i + 1) / SEGMENTS;
    const int base = static_cast<int>(v.size());
    const Color white = Color::White();
    v.push_back({c, white, {}});
    // Angle 0 points straight up and growing angles run clockwise, since y grows downwards.
    v.push_back({c + Vector2{std::sin(a0), -std::cos(a0)} * r, white, {}});
    v.push_back({c + Vector2{std::sin(a1), -std::cos(a1)} * r, white, {}});
    v.push_back({c, white, {}});
    // The second triangle uses corners base and base + 3, which are both the centre, so it has no
    // area and must not disturb the first.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  renderer->BeginFrame();
  renderer->Clear(Color::Black());
  renderer->DrawTriangles(0, v, indices, engine::BlendMode::Alpha);
  Finish();
  // These points lie about 14 pixels from the centre, well inside the radius of 20, with one in
  // each quadrant.
  for (const auto& [dx, dy] : std::array<std::pair<int, int>, 4>{{{-10, -10}, {10, -10}, {-10, 10}, {10, 10}}})
    EXPECT_EQ(At(32 + dx, 24 + dy), (Rgba{255, 255, 255, 255})) << dx << "," << dy;
  EXPECT_EQ(At(2, 2), (Rgba{0, 0, 0, 255}));
}

}  // namespace
