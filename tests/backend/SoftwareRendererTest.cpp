#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "backend/sdl/SdlRenderer.h"

using backend::SdlRenderer;
using engine::Color;
using engine::Vector2;
using engine::Vertex;

namespace {

using Rgba = std::array<int, 4>;

// The software renderer on both of its drawing paths: a surface of its own (headless runs) and a
// window's renderer (SDL's dummy video driver here), each drawing into an offscreen screen that
// keeps the frame.
struct DrawingPath {
  const char* name;
  bool window;
};
void PrintTo(const DrawingPath& path, std::ostream* out) { *out << path.name; }

class SoftwareRenderer : public ::testing::TestWithParam<DrawingPath> {
 protected:
  void SetUp() override {
    if (!GetParam().window) {
      renderer = SdlRenderer::CreateSoftware([this] { return screen; });
      ASSERT_TRUE(renderer);
      return;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window = SDL_CreateWindow("test", 0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y), 0);
    ASSERT_TRUE(window) << SDL_GetError();
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    ASSERT_TRUE(sdl) << SDL_GetError();
    renderer = std::make_unique<SdlRenderer>(
        sdl, SdlRenderer::Options{.offscreenScreen = true, .presentToOutput = true, .screenSizePx = [this] { return screen; }});
  }
  void TearDown() override {
    renderer.reset();
    if (window) {
      SDL_DestroyWindow(window);
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
  }
  Rgba At(int x, int y) {
    const std::uint8_t* p = frame.Pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
  }
  void Finish() {
    renderer->EndFrame();
    ASSERT_TRUE(renderer->ReadPixels(frame));
  }
  // An axis-aligned quad from (x0, y0) to (x1, y1) in target pixels, top-left origin.
  void Quad(engine::TextureId texture, float x0, float y0, float x1, float y1, Color color) {
    const std::array<Vertex, 4> v{Vertex{{x0, y0}, color, {0, 0}}, Vertex{{x1, y0}, color, {1, 0}},
                                  Vertex{{x1, y1}, color, {1, 1}}, Vertex{{x0, y1}, color, {0, 1}}};
    const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    renderer->DrawTriangles(texture, v, indices, engine::BlendMode::Alpha);
  }
  // A w x h picture of its own colours: red rising to the right, green down, blue `blue`.
  engine::TextureId Picture(int w, int h, int alpha, int blue = 40) {
    engine::Image picture;
    picture.Resize(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint8_t* p = picture.Pixel(x, y);
        p[0] = static_cast<std::uint8_t>(x * 255 / std::max(1, w - 1));
        p[1] = static_cast<std::uint8_t>(y * 255 / std::max(1, h - 1));
        p[2] = static_cast<std::uint8_t>(blue);
        p[3] = static_cast<std::uint8_t>(alpha);
      }
    return renderer->CreateTexture(picture, true);
  }
  Vector2 screen{64, 48};
  SDL_Window* window = nullptr;
  std::unique_ptr<SdlRenderer> renderer;
  engine::Image frame;
};

TEST_P(SoftwareRenderer, DrawsAColouredQuadOnExactlyItsPixels) {
  renderer->BeginFrame();
  renderer->Clear(Color::Black());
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

TEST_P(SoftwareRenderer, QuadsThatMeetBetweenPixelsLeaveNoSeam) {
  // The slices of a sliced picture, scaled so that they meet at fractions of a pixel.
  renderer->BeginFrame();
  renderer->Clear(Color::Black());
  const float edges[] = {4.3f, 11.6f, 30.45f, 41.7f};
  for (int i = 0; i + 1 < 4; ++i) Quad(0, edges[i], 2.6f, edges[i + 1], 20.4f, Color::White());
  Finish();
  for (int x = 5; x < 41; ++x) EXPECT_EQ(At(x, 10), (Rgba{255, 255, 255, 255})) << "x " << x;
}

TEST_P(SoftwareRenderer, ATextureWrittenInPlaceIsWrittenOnceAndDrawsItsPixels) {
  int writes = 0;
  const engine::TextureId texture = renderer->CreateTextureInPlace(4, 2, false, false, [&](const engine::PixelRows& rows) {
    ++writes;
    EXPECT_EQ(rows.width, 4);
    EXPECT_EQ(rows.height, 2);
    EXPECT_GE(rows.pitchBytes, 16);
    for (int y = 0; y < rows.height; ++y)
      for (int x = 0; x < rows.width; ++x) {
        // Red and blue sit where the rows' channel order puts them.
        std::uint8_t* p = rows.Row(y) + x * 4;
        const bool bgra = rows.order == engine::ChannelOrder::Bgra;
        p[bgra ? 2 : 0] = static_cast<std::uint8_t>(x * 60);
        p[1] = static_cast<std::uint8_t>(y * 200);
        p[bgra ? 0 : 2] = 30;
        p[3] = 255;
      }
    return true;
  });
  ASSERT_NE(texture, 0u);
  EXPECT_EQ(writes, 1);
  renderer->BeginFrame();
  renderer->Clear(Color::Black());
  Quad(texture, 0, 0, 4, 2, Color::White());
  Finish();
  EXPECT_EQ(At(0, 0), (Rgba{0, 0, 30, 255}));
  EXPECT_EQ(At(3, 0), (Rgba{180, 0, 30, 255}));
  EXPECT_EQ(At(2, 1), (Rgba{120, 200, 30, 255}));
}

TEST_P(SoftwareRenderer, ATextureWhoseWriteFailsIsNotKept) {
  const int before = renderer->TextureCount();
  EXPECT_EQ(renderer->CreateTextureInPlace(4, 2, true, false, [](const engine::PixelRows&) { return false; }), 0u);
  EXPECT_EQ(renderer->TextureCount(), before);
}

TEST_P(SoftwareRenderer, BlendsAHalfTransparentQuadOverTheBackground) {
  renderer->BeginFrame();
  renderer->Clear(Color(0, 0, 1, 1));
  Quad(0, 0, 0, 64, 48, Color(1, 1, 1, 0.5f));
  Finish();
  const Rgba p = At(30, 30);
  EXPECT_NEAR(p[0], 128, 1);
  EXPECT_NEAR(p[2], 255, 1);
}

TEST_P(SoftwareRenderer, ClearFillsOnlyTheClipRectangle) {
  renderer->BeginFrame();
  renderer->Clear(Color::Black());
  renderer->SetClipRect(engine::RectInt{8, 8, 16, 8});
  renderer->Clear(Color(0, 1, 0, 1));
  Quad(0, 0, 0, 64, 48, Color(1, 0, 0, 1));  // clipped to the same rectangle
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

TEST_P(SoftwareRenderer, DrawsATextureTintedAndARenderTargetOntoTheScreen) {
  engine::Image picture;
  picture.Resize(2, 1);
  const std::array<std::uint8_t, 8> pixels{255, 255, 255, 255, 0, 255, 0, 255};  // white | green
  std::copy(pixels.begin(), pixels.end(), picture.rgba.begin());
  const engine::TextureId texture = renderer->CreateTexture(picture, false);
  const engine::TextureId target = renderer->CreateRenderTarget(16, 16, false);
  ASSERT_NE(texture, 0u);
  ASSERT_NE(target, 0u);

  renderer->BeginFrame();
  renderer->SetTarget(target);
  renderer->Clear(Color(1, 1, 0, 1));
  renderer->SetTarget(0);
  renderer->Clear(Color::Black());
  Quad(texture, 0, 0, 32, 16, Color(1, 0, 1, 1));  // magenta tint: white -> magenta, green -> black
  Quad(target, 40, 20, 56, 36, Color::White());
  Finish();
  EXPECT_EQ(At(4, 8), (Rgba{255, 0, 255, 255}));
  EXPECT_EQ(At(28, 8), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(At(48, 28), (Rgba{255, 255, 0, 255}));
  renderer->DestroyTexture(texture);
  renderer->DestroyTexture(target);
  EXPECT_EQ(renderer->TextureCount(), 0);
}

TEST_P(SoftwareRenderer, APictureCutByTheScreenEdgeShowsWhatTheWholePictureWouldShow) {
  // Drawn four times its size: once whole, once half beyond the top-left corner of the screen.
  const engine::TextureId picture = Picture(8, 8, 255);
  renderer->BeginFrame();
  renderer->Clear(Color::Black());
  Quad(picture, 0, 0, 32, 32, Color::White());
  Finish();
  const engine::Image whole = frame;
  renderer->BeginFrame();
  renderer->Clear(Color::Black());
  Quad(picture, -16, -16, 16, 16, Color::White());
  Finish();
  int largest = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      for (int c = 0; c < 3; ++c) largest = std::max(largest, std::abs(frame.Pixel(x, y)[c] - whole.Pixel(x + 16, y + 16)[c]));
  EXPECT_LE(largest, 24) << "one texel of red or green is 36";
  EXPECT_EQ(At(20, 20), (Rgba{0, 0, 0, 255}));
}

TEST_P(SoftwareRenderer, ScaledPicturesBlendTintAndFadeAsTheirPixelsSay) {
  // Half-transparent and opaque pictures, scaled up, tinted and faded, over a blue screen, twice
  // in one frame and at two sizes (what is scaled first for a blend leaves nothing behind).
  const engine::TextureId half = Picture(2, 2, 128, 255);
  const engine::TextureId opaque = Picture(2, 2, 255, 0);
  renderer->BeginFrame();
  renderer->Clear(Color(0, 0, 1, 1));
  Quad(half, 0, 0, 20, 20, Color::White());
  Quad(opaque, 24, 0, 40, 16, Color(1, 1, 1, 0.5f));
  Quad(opaque, 44, 0, 64, 20, Color(0, 1, 1, 1));  // no red
  Quad(half, 0, 24, 8, 32, Color::White());
  Finish();
  const Rgba blended = At(0, 0);  // the picture's black corner, half over blue
  EXPECT_NEAR(blended[0], 0, 2);
  EXPECT_NEAR(blended[2], 255, 2);
  EXPECT_NEAR(At(19, 0)[0], 128, 3);  // its red corner, half over blue
  EXPECT_NEAR(At(39, 0)[0], 128, 3);  // the opaque red corner, faded to half
  EXPECT_NEAR(At(39, 0)[2], 128, 3);
  EXPECT_EQ(At(63, 0)[0], 0);
  EXPECT_EQ(At(63, 19)[1], 255);
  EXPECT_NEAR(At(7, 31)[1], 128, 3);
  EXPECT_EQ(At(30, 30), (Rgba{0, 0, 255, 255}));  // nothing drawn there
}

TEST_P(SoftwareRenderer, AOnePixelPictureStretchedIsItsColourTintedAndFaded) {
  engine::Image dot;
  dot.Resize(1, 1);
  std::copy_n(std::array<std::uint8_t, 4>{200, 100, 50, 255}.begin(), 4, dot.rgba.begin());
  const engine::TextureId texture = renderer->CreateTexture(dot, true);
  renderer->BeginFrame();
  renderer->Clear(Color::Black());
  Quad(texture, -100, 4, 200, 8, Color(1, 1, 1, 1));
  Quad(texture, 0, 20, 64, 30, Color(0.5f, 1, 1, 0.5f));
  Finish();
  EXPECT_EQ(At(0, 4), (Rgba{200, 100, 50, 255}));
  EXPECT_EQ(At(63, 7), (Rgba{200, 100, 50, 255}));
  EXPECT_EQ(At(10, 8), (Rgba{0, 0, 0, 255}));
  const Rgba faded = At(30, 25);
  EXPECT_NEAR(faded[0], 50, 2);
  EXPECT_NEAR(faded[1], 50, 2);
}

TEST_P(SoftwareRenderer, AnOpaqueTargetIsCopiedWholeAndBlendedAsOneAlpha) {
  const engine::TextureId target = renderer->CreateRenderTarget(64, 48, true);
  ASSERT_NE(target, 0u);
  renderer->BeginFrame();
  renderer->SetTarget(target);
  renderer->Clear(Color(1, 1, 0, 1));
  renderer->SetTarget(0);
  renderer->Clear(Color(0, 0, 1, 1));
  Quad(target, 0, 0, 32, 48, Color::White());
  Quad(target, 32, 0, 64, 48, Color(1, 1, 1, 0.5f));
  Finish();
  EXPECT_EQ(At(10, 10), (Rgba{255, 255, 0, 255}));
  const Rgba half = At(50, 10);
  EXPECT_NEAR(half[0], 128, 2);
  EXPECT_NEAR(half[2], 128, 2);
}

TEST_P(SoftwareRenderer, TheScreenFollowsTheScreenSize) {
  renderer->BeginFrame();
  renderer->Clear(Color::White());
  Finish();
  screen = {20, 10};
  EXPECT_EQ(renderer->OutputSizePx(), screen);
  renderer->BeginFrame();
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
TEST_P(SoftwareRenderer, DrawsADiskOfDegenerateQuadsInEveryQuadrant) {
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
    v.push_back({c + Vector2{std::sin(a0), -std::cos(a0)} * r, white, {}});
    v.push_back({c + Vector2{std::sin(a1), -std::cos(a1)} * r, white, {}});
    v.push_back({c, white, {}});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  renderer->BeginFrame();
  renderer->Clear(Color::Black());
  renderer->DrawTriangles(0, v, indices, engine::BlendMode::Alpha);
  Finish();
  for (const auto& [dx, dy] : std::array<std::pair<int, int>, 4>{{{-10, -10}, {10, -10}, {-10, 10}, {10, 10}}})
    EXPECT_EQ(At(32 + dx, 24 + dy), (Rgba{255, 255, 255, 255})) << dx << "," << dy;
  EXPECT_EQ(At(2, 2), (Rgba{0, 0, 0, 255}));
}

// The app's own window path: the software renderer drawing straight into a window (SDL's dummy
// video driver), read back from the window's pixels. A sliced picture (a dialog, a number key)
// scaled to each of the window sizes whose scale put its slices between pixels, at a fractional
// position, covers its whole rectangle: no slice leaves a line of the background between it and
// the next, whether the slices are filled or textured.
TEST(SoftwareRendererInAWindow, SlicedPicturesMeetWithoutASeamAtEveryScale) {
  constexpr int W = 400, H = 300;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, W, H, 0);
  ASSERT_TRUE(window) << SDL_GetError();
  SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  ASSERT_TRUE(sdl) << SDL_GetError();
  {
    SdlRenderer renderer(sdl, SdlRenderer::Options{});
    engine::Image grey;
    grey.Resize(30, 30);
    for (int i = 0; i < 30 * 30; ++i) std::copy_n(std::array<std::uint8_t, 4>{90, 90, 90, 255}.data(), 4, &grey.rgba[i * 4]);
    const engine::TextureId picture = renderer.CreateTexture(grey, true);
    // The 30 x 30 picture with 10-pixel borders, drawn four times its size at the scales of
    // 1280x720, 800x1280, 1024x768, 1920x1080 and 2340x1080 against 1080 pixels.
    for (const float screenScale : {720.0f / 1080, 800.0f / 1080, 768.0f / 1080, 1.0f, 2340.0f / 1920}) {
      for (const engine::TextureId texture : {engine::TextureId{0}, picture}) {
        const float scale = 4 * screenScale, x0 = 13.37f, y0 = 7.81f;
        const float xs[] = {x0, x0 + 10 * scale, x0 + 20 * scale, x0 + 30 * scale};
        const float ys[] = {y0, y0 + 10 * scale, y0 + 20 * scale, y0 + 30 * scale};
        const float us[] = {0, 1.0f / 3, 2.0f / 3, 1};
        renderer.BeginFrame();
        renderer.Clear(Color::Black());
        for (int row = 0; row < 3; ++row)
          for (int col = 0; col < 3; ++col) {
            const Color white = Color::White();
            const std::array<Vertex, 4> v{Vertex{{xs[col], ys[row]}, white, {us[col], us[row]}},
                                          Vertex{{xs[col + 1], ys[row]}, white, {us[col + 1], us[row]}},
                                          Vertex{{xs[col + 1], ys[row + 1]}, white, {us[col + 1], us[row + 1]}},
                                          Vertex{{xs[col], ys[row + 1]}, white, {us[col], us[row + 1]}}};
            const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
            renderer.DrawTriangles(texture, v, indices, engine::BlendMode::Alpha);
          }
        renderer.EndFrame();
        std::vector<std::uint8_t> pixels(static_cast<size_t>(W) * H * 4);
        ASSERT_EQ(SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), W * 4), 0) << SDL_GetError();
        const int expected = texture == 0 ? 255 : 90;
        int gaps = 0;
        for (int y = static_cast<int>(std::ceil(ys[0])); y < static_cast<int>(ys[3]); ++y)
          for (int x = static_cast<int>(std::ceil(xs[0])); x < static_cast<int>(xs[3]); ++x)
            gaps += pixels[(static_cast<size_t>(y) * W + static_cast<size_t>(x)) * 4] != expected;
        EXPECT_EQ(gaps, 0) << "scale " << screenScale << (texture == 0 ? ", filled" : ", textured");
      }
    }
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

namespace {

INSTANTIATE_TEST_SUITE_P(Paths, SoftwareRenderer,
                         ::testing::Values(DrawingPath{"OwnSurface", false}, DrawingPath{"Window", true}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
