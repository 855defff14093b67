/*
 * Builds widgets in a headless toolkit world, steps a frame and checks the triangles the recording
 * renderer was given: bounds, UVs, colours, clip rectangle and order. The recorded list is cleared
 * when a frame begins, so the checks after a step see that frame alone. Expected values mix two
 * spaces: UI units have their origin at the screen centre with y up, recorded pixels have it at
 * the top left with y down. The sprite and label fixtures extend the widget fixture, and the label
 * tests also count calls to the fake rasteriser to see when text is drawn anew.
 */
#include <gtest/gtest.h>

#include "ToolkitWorld.h"
#include "engine/Texture.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/TextureWidget.h"
#include "support/NamedCase.h"

using namespace toolkit_tests;
using testing_support::RecordingRenderer;
using testing_support::PrintTo;  // for the case structs at file scope

namespace {

// The pixels are never filled in, because the tests look at sizes, ids and UVs and not at the
// picture.
std::shared_ptr<engine::Texture> MakeTexture(int w, int h) {
  engine::Image image;
  image.Resize(w, h);
  return engine::Texture::FromImage(image, "test");
}

// Horizontal and vertical extent of a draw, in target pixels.
engine::Rect PixelBounds(const RecordingRenderer::Draw& d) {
  // Starts inverted so that the first vertex replaces all four values. A draw without vertices
  // would give a width and height of about -2e9 instead of an empty rectangle.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const engine::Vertex& v : d.vertices) {
    x0 = std::min(x0, v.positionPx.x);
    y0 = std::min(y0, v.positionPx.y);
    x1 = std::max(x1, v.positionPx.x);
    y1 = std::max(y1, v.positionPx.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// GoogleTest constructs a new fixture for each test, so widgets, recorded draws and the fake
// rasteriser's call count do not carry over from one test to the next.
class WidgetDrawTest : public ::testing::Test {
 protected:
  // 1280 x 720 screen, design height 720: one UI unit is one pixel, (0, 0) the screen centre.
  toolkit::TextureWidget* AddTexture(std::string name, engine::SceneObject* parent, float w, float h) {
    // A null parent puts the widget directly under the UI root, outside any panel a test creates.
    auto* widget = ui.world.Create(std::move(name), parent ? parent : ui.root)->AddComponent<toolkit::TextureWidget>();
    widget->SetTexture(texture);
    widget->SetSize(w, h);
    return widget;
  }
  ToolkitWorld ui;
  std::shared_ptr<engine::Texture> texture = MakeTexture(64, 32);
};

}  // namespace

TEST_F(WidgetDrawTest, AWidgetIsDrawnAtItsSizeAroundItsPivot) {
  toolkit::TextureWidget* w = AddTexture("Picture", nullptr, 200, 100);
  w->SetPivot(toolkit::Widget::Pivot::BottomLeft);
  ui.Step();
  ASSERT_EQ(ui.renderer->draws.size(), 1u);
  // The pivot sits at the screen centre, pixel (640, 360). With the bottom left pinned there, the
  // widget extends 200 px right and 100 px up, so its top edge is at 360 - 100 = 260.
  EXPECT_EQ(PixelBounds(ui.renderer->draws[0]), (engine::Rect{640, 260, 200, 100}));
  EXPECT_EQ(ui.renderer->draws[0].texture, texture->Id());
}

TEST_F(WidgetDrawTest, AlphaIsMultipliedThroughParentWidgetsAndPanels) {
  engine::SceneObject* panelObject = ui.world.Create("Panel", ui.root);
  panelObject->AddComponent<toolkit::Panel>()->alpha = 0.5f;
  toolkit::TextureWidget* parent = AddTexture("Parent", panelObject, 10, 10);
  parent->SetAlpha(0.5f);
  toolkit::TextureWidget* child = AddTexture("Child", &parent->Owner(), 10, 10);
  child->SetAlpha(0.8f);
  ui.Step();
  // Panel 0.5 x parent 0.5 x child 0.8 = 0.2. The parent itself ends at 0.5 x 0.5 = 0.25, and it
  // is expected as the first draw, before its child.
  EXPECT_FLOAT_EQ(child->FinalAlpha(), 0.2f);
  ASSERT_EQ(ui.renderer->draws.size(), 2u);
  EXPECT_FLOAT_EQ(ui.renderer->draws[0].vertices[0].color.a, 0.25f);
  EXPECT_FLOAT_EQ(ui.renderer->draws[1].vertices[0].color.a, 0.2f);
}

TEST_F(WidgetDrawTest, AFullyTransparentWidgetIsNotDrawn) {
  AddTexture("Picture", nullptr, 10, 10)->SetAlpha(0);
  ui.Step();
  EXPECT_TRUE(ui.renderer->draws.empty());
}

// Each widget gets a different width, which then identifies it in the recorded draws.
TEST_F(WidgetDrawTest, WidgetsAreDrawnByPanelDepthThenWidgetDepth) {
  engine::SceneObject* back = ui.world.Create("Back panel", ui.root);
  back->AddComponent<toolkit::Panel>()->depth = 1;
  engine::SceneObject* front = ui.world.Create("Front panel", ui.root);
  front->AddComponent<toolkit::Panel>()->depth = 2;
  // Created in an order that differs from the drawing order.
  AddTexture("front 0", front, 1, 1)->SetDepth(0);
  AddTexture("back 9", back, 2, 2)->SetDepth(9);
  AddTexture("back 3", back, 3, 3)->SetDepth(3);
  // Depth 50 is the highest widget depth here, yet this widget is expected first: widget depth
  // does not lift it above the widgets of panels with depth 1 and 2.
  AddTexture("no panel", nullptr, 4, 4)->SetDepth(50);
  ui.Step();
  std::vector<float> widths;
  for (const auto& d : ui.renderer->draws) widths.push_back(PixelBounds(d).width);
  EXPECT_EQ(widths, (std::vector<float>{4, 3, 2, 1}));
}

TEST_F(WidgetDrawTest, AUvWindowLargerThanTheTextureShowsThePictureSmaller) {
  toolkit::TextureWidget* w = AddTexture("Picture", nullptr, 400, 200);
  w->SetUvRect({-0.5f, 0, 2, 1});  // twice as wide, centred: the picture fills the middle half
  ui.Step();
  ASSERT_EQ(ui.renderer->draws.size(), 1u);
  const auto& d = ui.renderer->draws[0];
  // The widget covers x 440 to 840 and shows u from -0.5 to 1.5, which is 200 px per unit of u.
  // The texture's own range 0 to 1 therefore lands on x 540 to 740, with the full height kept.
  EXPECT_EQ(PixelBounds(d), (engine::Rect{540, 260, 200, 200}));
  // The geometry must be cut to the texture rather than reach past it, so no vertex may carry a u
  // outside 0 to 1.
  for (const engine::Vertex& v : d.vertices) {
    EXPECT_GE(v.uv.x, 0);
    EXPECT_LE(v.uv.x, 1);
  }
}

TEST_F(WidgetDrawTest, TheUvOriginIsTheBottomLeftOfTheTexture) {
  toolkit::TextureWidget* w = AddTexture("Picture", nullptr, 100, 100);
  w->SetUvRect({0.25f, 0, 0.5f, 0.5f});  // the lower middle of the picture
  ui.Step();
  const auto& v = ui.renderer->draws[0].vertices;  // top-left, top-right, bottom-right, bottom-left
  // SetUvRect counts v from the bottom, while vertex UVs count it from the top. The window's upper
  // edge at 0.5 becomes 1 - 0.5 = 0.5 and its lower edge at 0 becomes 1 - 0 = 1.
  EXPECT_EQ(v[0].uv, (engine::Vector2{0.25f, 0.5f}));
  EXPECT_EQ(v[2].uv, (engine::Vector2{0.75f, 1.0f}));
}

TEST_F(WidgetDrawTest, TheCachedGeometryFollowsAMovedParent) {
  engine::SceneObject* parent = ui.world.Create("Parent", ui.root);
  AddTexture("Picture", parent, 10, 10);
  ui.Step();
  // Copied out as a number, because the next step replaces the recorded draws.
  const float before = PixelBounds(ui.renderer->draws[0]).x;
  // Only the parent moves and the widget itself is not touched, so geometry kept from the first
  // frame has to notice a change further up the hierarchy.
  parent->GetTransform().SetLocalPosition({100, 0, 0});
  ui.Step();
  EXPECT_FLOAT_EQ(PixelBounds(ui.renderer->draws[0]).x, before + 100);
}

TEST_F(WidgetDrawTest, AClippingPanelClipsItsWidgetsToItsRectangle) {
  engine::SceneObject* panelObject = ui.world.Create("Panel", ui.root);
  auto* panel = panelObject->AddComponent<toolkit::Panel>();
  panel->clipping = toolkit::Panel::Clipping::HardClip;
  panel->clipRect = {-100, -50, 200, 100};
  AddTexture("Picture", panelObject, 1000, 1000);
  ui.Step();
  ASSERT_EQ(ui.renderer->draws.size(), 1u);
  // The left edge is 640 - 100 = 540. The panel's top is 50 units above the centre, so the pixel
  // rectangle starts at y = 360 - 50 = 310.
  EXPECT_EQ(ui.renderer->draws[0].clip, (engine::RectInt{540, 310, 200, 100}));
}

// The inner rectangle is in UI units with y up, while the expected clip is in screen pixels with y
// down.
struct NestedClipCase {
  const char* name;
  toolkit::Panel::Clipping inner;
  engine::Rect innerRect;
  engine::RectInt clip;
};

// WidgetDrawTest already derives from ::testing::Test, so the parameter comes from
// WithParamInterface. TestWithParam would bring in a second Test base.
class NestedPanelClip : public WidgetDrawTest, public ::testing::WithParamInterface<NestedClipCase> {};

TEST_P(NestedPanelClip, AWidgetInAPanelInsideAClippingPanelIsClippedByBoth) {
  const NestedClipCase c = GetParam();
  engine::SceneObject* outer = ui.world.Create("Outer", ui.root);
  auto* outerPanel = outer->AddComponent<toolkit::Panel>();
  outerPanel->clipping = toolkit::Panel::Clipping::HardClip;
  outerPanel->clipRect = {-100, -50, 200, 100};
  engine::SceneObject* inner = ui.world.Create("Inner", outer);
  auto* innerPanel = inner->AddComponent<toolkit::Panel>();
  innerPanel->clipping = c.inner;
  innerPanel->clipRect = c.innerRect;
  AddTexture("Picture", inner, 1000, 1000);
  ui.Step();
  ASSERT_EQ(ui.renderer->draws.size(), 1u);
  EXPECT_EQ(ui.renderer->draws[0].clip, c.clip);
}

// In the second case the inner panel covers x 640 to 1040 and y 160 to 560 in pixels, the outer
// one x 540 to 740 and y 310 to 410. Their overlap is x 640 to 740 and y 310 to 410. The names
// become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, NestedPanelClip,
    ::testing::Values(NestedClipCase{"InnerDoesNotClip", toolkit::Panel::Clipping::None, {}, {540, 310, 200, 100}},
                      NestedClipCase{"InnerClipsPartlyOutside", toolkit::Panel::Clipping::HardClip, {0, -200, 400, 400},
                                     {640, 310, 100, 100}}),
    testing_support::CaseName());

TEST_F(WidgetDrawTest, ClearingTheMaterialLetsTheTextureGo) {
  toolkit::TextureWidget* w = AddTexture("Picture", nullptr, 10, 10);
  std::weak_ptr<engine::Texture> weak = texture;
  // The fixture's own reference has to go first, otherwise it would keep the texture alive and the
  // weak pointer could not expire.
  texture.reset();
  w->ClearMaterial();
  EXPECT_TRUE(weak.expired());
  ui.Step();
  EXPECT_TRUE(ui.renderer->draws.empty());
}

// ---- sprites ----

class SpriteDrawTest : public WidgetDrawTest {
 protected:
  // The border belongs to "frame" alone; "dot" leaves it at the defaults. The bottom-left pivot
  // puts the sprite's lower left corner at pixel (640, 360), which the expected bounds below build
  // on.
  SpriteDrawTest() {
    // A 100 x 100 atlas with a 40 x 40 sprite at (10, 10) whose border is 8 px on each side.
    atlas = std::make_shared<toolkit::Atlas>(
        "Test", MakeTexture(100, 100),
        std::vector<toolkit::AtlasSprite>{{"frame", {10, 10, 40, 40}, 8, 8, 8, 8}, {"dot", {60, 60, 20, 10}}});
    sprite = ui.world.Create("Sprite", ui.root)->AddComponent<toolkit::SpriteWidget>();
    sprite->SetAtlas(atlas);
    sprite->SetPivot(toolkit::Widget::Pivot::BottomLeft);
  }
  std::shared_ptr<toolkit::Atlas> atlas;
  toolkit::SpriteWidget* sprite;
};

TEST_F(SpriteDrawTest, PixelPerfectSizeIsHalfTheAtlasPixels) {
  sprite->SetSpriteName("dot");
  sprite->MakePixelPerfect();
  // "dot" is 20 x 10 atlas pixels, so half of that is 10 x 5 units.
  EXPECT_EQ(sprite->Width(), 10);
  EXPECT_EQ(sprite->Height(), 5);
}

TEST_F(SpriteDrawTest, ASimpleSpriteShowsItsAtlasRectangle) {
  sprite->SetSpriteName("dot");
  sprite->SetSize(50, 50);
  ui.Step();
  const auto& v = ui.renderer->draws.at(0).vertices;
  // Atlas rectangles count y from the top: "dot" spans 60 to 80 across and 60 to 70 down in a 100
  // px atlas, which gives UVs 0.6 to 0.8 and 0.6 to 0.7.
  EXPECT_EQ(v[0].uv, (engine::Vector2{0.6f, 0.6f}));
  EXPECT_EQ(v[2].uv, (engine::Vector2{0.8f, 0.7f}));
}

TEST_F(SpriteDrawTest, ASlicedSpriteKeepsItsBorderAtArtSizeAndStretchesTheMiddle) {
  sprite->SetSpriteName("frame");
  sprite->SetType(toolkit::SpriteWidget::Type::Sliced);
  sprite->SetSize(100, 60);
  ui.Step();
  const auto& d = ui.renderer->draws.at(0);
  // A 3 x 3 grid of cells, each of two triangles with three indices, makes 54.
  EXPECT_EQ(d.indices.size(), 9u * 6u);
  // The bottom-left corner cell: 4 x 4 units (8 px at half size), showing 8 x 8 atlas pixels.
  const auto* corner = &d.vertices[0];
  EXPECT_FLOAT_EQ(corner[1].positionPx.x - corner[0].positionPx.x, 4);
  EXPECT_FLOAT_EQ(corner[1].uv.x - corner[0].uv.x, 0.08f);
  EXPECT_EQ(PixelBounds(d), (engine::Rect{640, 300, 100, 60}));
}

TEST_F(SpriteDrawTest, AFilledSpriteShowsItsFillAmountFromTheLeftOrTheBottom) {
  sprite->SetSpriteName("dot");
  sprite->SetType(toolkit::SpriteWidget::Type::Filled);
  sprite->SetSize(100, 100);
  sprite->SetFillAmount(0.25f);
  ui.Step();
  EXPECT_FLOAT_EQ(PixelBounds(ui.renderer->draws.at(0)).width, 25);
  sprite->SetFillDirection(toolkit::SpriteWidget::FillDirection::Vertical);
  ui.Step();
  const engine::Rect r = PixelBounds(ui.renderer->draws.at(0));
  EXPECT_FLOAT_EQ(r.height, 25);
  // Pixel y grows downwards, so y plus height is the lower edge, and the pivot holds that edge at
  // 360. A fill growing from the top would end at 285.
  EXPECT_FLOAT_EQ(r.y + r.height, 360);  // standing on the bottom edge
}

TEST_F(SpriteDrawTest, AnUnknownSpriteNameDrawsNothing) {
  sprite->SetSpriteName("missing");
  ui.Step();
  EXPECT_TRUE(ui.renderer->draws.empty());
}

// ---- labels ----

class LabelDrawTest : public WidgetDrawTest {
 protected:
  toolkit::Label* AddLabel(std::string text) {
    auto* label = ui.world.Create("Label", ui.root)->AddComponent<toolkit::Label>();
    label->SetText(std::move(text));
    label->SetFontSize(30);
    return label;
  }
};

TEST_F(LabelDrawTest, AnUnchangedLabelCostsNoRasterisation) {
  AddLabel("Zażółć");
  ui.Step();
  const long long afterFirst = toolkit::TextCache::Instance().RasterizationCount();
  ui.Step(10);
  EXPECT_EQ(toolkit::TextCache::Instance().RasterizationCount(), afterFirst);
  // The fake rasteriser counts independently of the cache's own counter, so the two checks
  // together show that the one call came from the first frame.
  EXPECT_EQ(ui.fonts->calls, 1);
}

TEST_F(LabelDrawTest, LabelsWithTheSameTextAndStyleShareOneRasterisation) {
  AddLabel("Ґава");
  AddLabel("Ґава");
  AddLabel("їжак");
  ui.Step();
  // Three labels but two different texts, hence two calls.
  EXPECT_EQ(ui.fonts->calls, 2);
}

TEST_F(LabelDrawTest, ChangingTheTextRasterisesAgainAndReleasesTheOldText) {
  toolkit::Label* label = AddLabel("one");
  ui.Step();
  label->SetText("two");
  ui.Step();
  EXPECT_EQ(ui.fonts->calls, 2);
  // Two rasterisations happened, but only "two" is still in use, so "one" must have left the
  // cache.
  EXPECT_EQ(toolkit::TextCache::Instance().LiveCount(), 1);
}

struct PixelSizeCase {
  const char* name;
  float screenHeight;
  int manualHeight;
  float rasterScale;  // a parent that draws the label larger
  int expectedSizePx;
};

// Does not use the widget fixture, whose world has a fixed 1280 x 720 screen; each case builds a
// world with its own screen and design height.
class LabelPixelSize : public ::testing::TestWithParam<PixelSizeCase> {};

TEST_P(LabelPixelSize, TextIsRasterisedAtTheScreensRealPixelSize) {
  const PixelSizeCase c = GetParam();
  ToolkitWorld ui({c.screenHeight * 16 / 9, c.screenHeight}, c.manualHeight);
  auto* label = ui.world.Create("Label", ui.root)->AddComponent<toolkit::Label>();
  label->SetText("abc");
  label->SetFontSize(40);
  label->SetRasterScale(c.rasterScale);
  // No frame is stepped in this test, so the size checked next has to come from the rasterising or
  // measuring done up to this call.
  label->MakePixelPerfect();
  EXPECT_EQ(ui.fonts->lastStyle.sizePx, c.expectedSizePx);
  // The label's size stays in its own UI units whatever the screen and the scale above it.
  EXPECT_NEAR(label->Height(), c.expectedSizePx * static_cast<float>(c.manualHeight) / c.screenHeight / c.rasterScale,
              1e-3);
}

// The expected size is 40 x screen height / design height x raster scale: 40 x 540 / 1080 = 20,
// and 40 x 1080 / 720 x 1.5 = 90. Dividing the same factors out again gives a label height of 40
// units in every case.
INSTANTIATE_TEST_SUITE_P(Screens, LabelPixelSize,
                         ::testing::Values(PixelSizeCase{"DesignHeight", 720, 720, 1, 40},
                                           PixelSizeCase{"TallerScreen", 1080, 720, 1, 60},
                                           PixelSizeCase{"ShorterScreenThanTheDesign", 540, 1080, 1, 20},
                                           PixelSizeCase{"GrownByAParentOnATallerScreen", 1080, 720, 1.5f, 90}),
                         testing_support::CaseName());

TEST_F(LabelDrawTest, AnOutlineIsDrawnUnderTheTextInItsOwnColour) {
  toolkit::Label* label = AddLabel("Hi");
  label->SetColor({1, 1, 0, 1});
  label->SetEffect(toolkit::Label::Effect::Outline);
  label->SetEffectColor(engine::Color::Black());
  label->SetEffectDistance(3);
  ui.Step();
  ASSERT_EQ(ui.renderer->draws.size(), 2u);
  const auto& outline = ui.renderer->draws[0];
  const auto& fill = ui.renderer->draws[1];
  EXPECT_EQ(outline.vertices[0].color, engine::Color::Black());
  EXPECT_EQ(fill.vertices[0].color, (engine::Color{1, 1, 0, 1}));
  // The outline adds 3 px on both the left and the right. The fake font makes "Hi" 20 px wide, so
  // the outline image is 26 px wide.
  EXPECT_FLOAT_EQ(PixelBounds(outline).width, PixelBounds(fill).width + 6);
}

TEST_F(LabelDrawTest, TextIsPlacedOnWholePixels) {
  toolkit::Label* label = AddLabel("odd");  // 30 px wide around a centre pivot
  // Centred at x = 640.3, a 30 px wide text would start at 625.3. The fractional offsets make sure
  // that whole-pixel positions can only come from snapping.
  label->GetTransform().SetLocalPosition({0.3f, 0.4f, 0});
  ui.Step();
  for (const engine::Vertex& v : ui.renderer->draws.at(0).vertices) {
    EXPECT_FLOAT_EQ(v.positionPx.x, std::round(v.positionPx.x));
    EXPECT_FLOAT_EQ(v.positionPx.y, std::round(v.positionPx.y));
  }
}
