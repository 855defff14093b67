/*
 * Checks what texts and images hand to the renderer: how often text is rasterised, and where the
 * corners and texture coordinates of a graphic come out. The fixture swaps the engine's font
 * rasteriser for one with predictable sizes that counts its calls, so caching shows as a call
 * count and placement can be worked out by hand. Sprites are cut from blank textures, since only
 * positions, coordinates and colours are compared.
 */
#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "canvas/CanvasText.h"
#include "canvas/Sprite.h"
#include "canvas/TextRasterCache.h"
#include "engine/Image.h"
#include "engine/Texture.h"

namespace canvas_tests {
namespace {

using engine::Vector2;

// Rasterises every character as a box half the font size wide, and remembers what it was asked.
class BoxFontRasterizer final : public engine::FontRasterizer {
 public:
  bool Rasterize(const engine::TextStyle& style, std::string_view utf8, engine::Image& out) override {
    // Measure is not counted, so `calls` stands for rasterising alone.
    ++calls;
    lastStyle = style;
    const Vector2 size = Measure(style, utf8);
    out.Resize(static_cast<int>(size.x), static_cast<int>(size.y));
    return true;
  }
  Vector2 Measure(const engine::TextStyle& style, std::string_view utf8) override {
    // Width goes by bytes, which equals characters for the ASCII texts used here: "abcd" at 20
    // pixels is 4 * 20 / 2 = 40 wide and 20 high. The wrap width is ignored.
    return {static_cast<float>(utf8.size()) * static_cast<float>(style.sizePx) / 2, static_cast<float>(style.sizePx)};
  }
  int calls = 0;
  engine::TextStyle lastStyle;
};

class GraphicsTest : public CanvasFixture {
 protected:
  GraphicsTest() {
    auto fonts = std::make_unique<BoxFontRasterizer>();
    // The backend takes ownership below; this plain pointer stays usable as long as the backend
    // keeps the rasteriser.
    rasterizer = fonts.get();
    world.GetEngine().GetBackend().fonts = std::move(fonts);
  }
  canvas::CanvasText* AddText(std::string text, Vector2 center, Vector2 size) {
    auto* t = AddRect("Text", center, size)->AddComponent<canvas::CanvasText>();
    t->text = std::move(text);
    return t;
  }
  // The empty rectangle passed to Create takes in the whole texture; without a `border` argument
  // the sprite gets the default one.
  static std::shared_ptr<canvas::Sprite> SpriteOf(int w, int h, canvas::SpriteBorder border = {}) {
    engine::Image image;
    image.Resize(w, h);
    return canvas::Sprite::Create(engine::Texture::FromImage(image), {}, {0.5f, 0.5f}, border);
  }
  BoxFontRasterizer* rasterizer = nullptr;
};

TEST_F(GraphicsTest, UnchangedTextIsRasterisedOnceAndSharedByEqualTexts) {
  AddText("Hello", {500, 500}, {400, 100});
  AddText("Hello", {500, 800}, {400, 100});
  world.Step(5);
  // Two equal texts over five frames need one raster between them, while each still has its own
  // draw in the last frame.
  EXPECT_EQ(rasterizer->calls, 1);
  EXPECT_EQ(recorder->draws.size(), 2u);
}

TEST_F(GraphicsTest, TextsThatDifferOnlyInTheirOutlineColourAreRasterisedApart) {
  // A cache of its own, so RasterizeCount starts from nothing and no canvas text takes part.
  canvas::TextRasterCache cache;
  engine::TextStyle black;
  black.outlinePx = 2;
  engine::TextStyle white = black;
  white.outlineColor = engine::Color::White();
  const auto first = cache.Get(rasterizer, black, "Hi");
  const auto second = cache.Get(rasterizer, white, "Hi");
  EXPECT_EQ(cache.RasterizeCount(), 2);
  EXPECT_NE(first, second);
  // Adding the white raster must not push out the black one: the same object comes back.
  EXPECT_EQ(cache.Get(rasterizer, black, "Hi"), first);
}

TEST_F(GraphicsTest, TextIsRasterisedAtScreenPixelsAndPlacedByItsAlignment) {
  recorder->outputSizePx = {960, 540};  // scale 0.5
  canvas::CanvasText* text = AddText("abcd", {500, 500}, {400, 100});
  text->fontSize = 40;
  text->horizontalAlign = canvas::CanvasText::HorizontalAlign::Left;
  text->verticalAlign = canvas::CanvasText::VerticalAlign::Top;
  world.Step();
  // Font size and wrap width both follow the canvas scale: 40 * 0.5 = 20 and 400 * 0.5 = 200.
  // Rasterising at these sizes lets the raster be drawn pixel for pixel.
  EXPECT_EQ(rasterizer->lastStyle.sizePx, 20);
  EXPECT_EQ(rasterizer->lastStyle.wrapWidthPx, 200);
  ASSERT_EQ(recorder->draws.size(), 1u);
  // Raster 40 x 20 px at the rectangle's top-left corner (canvas 300, 550 -> pixels 150, 265).
  EXPECT_EQ(recorder->draws[0].vertices[0].positionPx, Vector2(150, 265));
  EXPECT_EQ(recorder->draws[0].vertices[2].positionPx, Vector2(190, 285));

  // A changed string must be noticed from the field alone; it brings the count from 1 to 2.
  text->text = "changed";
  world.Step();
  EXPECT_EQ(rasterizer->calls, 2);
}

TEST_F(GraphicsTest, OnePixelSpriteStretchedCoversTheWholeCanvas) {
  engine::Image pixel;
  pixel.Resize(1, 1);
  auto* background = AddImage("Background", {0, 0}, {0, 0});
  canvas::GetOrAddRect(background->Owner()).StretchToParent();
  background->sprite = canvas::Sprite::Create(engine::Texture::FromImage(pixel), {0, 0, 1, 1});
  // An alpha byte of 153 is 153 / 255 = 0.6 as a float, the value expected at the corners.
  background->color = engine::Color::Rgb8(10, 10, 10, 153);
  world.Step();
  ASSERT_EQ(recorder->draws.size(), 1u);
  const auto& v = recorder->draws[0].vertices;
  EXPECT_EQ(v[0].positionPx, Vector2(0, 0));
  EXPECT_EQ(v[2].positionPx, Vector2(1920, 1080));
  // Texture coordinates run from the top-left, as pixels do, so corner 0 has (0, 0).
  EXPECT_EQ(v[0].uv, Vector2(0, 0));
  EXPECT_EQ(v[2].uv, Vector2(1, 1));
  EXPECT_FLOAT_EQ(v[0].color.a, 0.6f);
}

TEST_F(GraphicsTest, SlicedImageKeepsItsBordersAndStretchesTheMiddle) {
  auto* panel = AddImage("Panel", {500, 500}, {300, 200});
  panel->sprite = SpriteOf(64, 64, {16, 16, 16, 16});
  panel->type = canvas::CanvasImage::Type::Sliced;
  world.Step();
  // Three columns by three rows, starting at the lower-left piece, which puts the middle one at
  // index 4.
  ASSERT_EQ(recorder->draws.size(), 9u);
  // The lower-left corner piece: 16 x 16 units at (350, 400) of the canvas, the texture's
  // bottom-left 16 x 16 pixels.
  const auto& corner = recorder->draws[0].vertices;
  EXPECT_EQ(corner[3].positionPx, Vector2(350, 1080 - 400));
  EXPECT_EQ(corner[1].positionPx, Vector2(366, 1080 - 416));
  // 16 of 64 pixels is 0.25 across; the piece's upper edge is 16 pixels above the texture's
  // bottom, so v is 1 - 0.25 = 0.75.
  EXPECT_EQ(corner[1].uv, Vector2(0.25f, 0.75f));
  // The middle piece: 268 x 168 units.
  const auto& middle = recorder->draws[4].vertices;
  EXPECT_EQ(middle[2].positionPx - middle[0].positionPx, Vector2(268, 168));
}

TEST_F(GraphicsTest, PreservedAspectFitsTheSpriteInsideTheRectangle) {
  auto* flag = AddImage("Flag", {500, 500}, {300, 300});
  flag->sprite = SpriteOf(60, 40);
  flag->preserveAspect = true;
  world.Step();
  const auto& v = recorder->draws.at(0).vertices;
  // The scale is the smaller of 300 / 60 = 5 and 300 / 40 = 7.5, which gives 300 x 200. The spare
  // 100 units of height are split evenly, so the top edge is at 500 + 100 = 600.
  EXPECT_EQ(v[2].positionPx - v[0].positionPx, Vector2(300, 200));
  EXPECT_EQ(v[0].positionPx, Vector2(350, 1080 - 600));
}

}  // namespace
}  // namespace canvas_tests
