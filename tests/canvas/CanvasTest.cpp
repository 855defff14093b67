/*
 * Checks how a canvas turns its rectangles into draws: scale, screen position, order, visibility,
 * alpha and camera. Most tests build objects under the fixture's root, step the world and read
 * recorder->draws, which holds the draws of the last frame only. The two scale tests instead
 * change the renderer's output size and ask the canvas at once, with no step between. The fixture
 * matches by height on a 1080 high screen, so one canvas unit is one pixel unless a test changes
 * the output size or the match.
 */
#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "canvas/CanvasGroup.h"
#include "canvas/Sprite.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/Texture.h"

namespace canvas_tests {
namespace {

using engine::Vector2;

class CanvasTest : public CanvasFixture {
 protected:
  // Each image gets a texture of its own, so that draws can be told apart.
  canvas::CanvasImage* Textured(std::string name, Vector2 center, Vector2 size, engine::SceneObject* parent = nullptr) {
    canvas::CanvasImage* image = AddImage(std::move(name), center, size, parent);
    engine::Image pixels;
    pixels.Resize(2, 2);
    image->sprite = canvas::Sprite::Create(engine::Texture::FromImage(pixels), {});
    return image;
  }
  // Needs an image that has a sprite, as those made by Textured do.
  engine::TextureId Id(const canvas::CanvasImage* image) { return image->sprite->GetTexture()->Id(); }
  // Lists textures in the order they were drawn, so one comparison checks both which images were
  // drawn and what lies over what.
  std::vector<engine::TextureId> DrawnTextures() {
    std::vector<engine::TextureId> ids;
    for (const auto& d : recorder->draws) ids.push_back(d.texture);
    return ids;
  }
};

TEST_F(CanvasTest, ScaleFactorFollowsTheScreenByTheMatchFactor) {
  struct Case {
    Vector2 screen;
    float match;
    float scale;
  };
  // The last case shows that a match between 0 and 1 blends the two ratios geometrically: 2560 /
  // 1920 = 1.3333 and 1080 / 1080 = 1 give sqrt(1.3333) = 1.1547, where a plain average would give
  // 1.1667.
  const Case cases[] = {
      {{1920, 1080}, 0.5f, 1},     {{960, 540}, 0.5f, 0.5f},  {{1280, 720}, 1, 2.0f / 3},
      {{1440, 1080}, 1, 1},        {{1440, 1080}, 0, 0.75f},  {{2560, 1080}, 0.5f, 1.1547005f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
    recorder->outputSizePx = c.screen;
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5);
    // The width in units must grow as the scale shrinks: 1440 pixels at scale 0.75 are 1920 units.
    EXPECT_NEAR(canvas->SizeUnits().x * c.scale, c.screen.x, 1e-3);
  }
}

// Expand: the whole reference resolution fits on the screen, whichever side is the tighter.
TEST_F(CanvasTest, ExpandFitsTheReferenceResolutionOnTheScreen) {
  canvas->referenceResolution = {1440, 1080};
  canvas->screenMatch = canvas::Canvas::ScreenMatch::Expand;
  // Each scale is the smaller of width / 1440 and height / 1080. Only 800 x 1280 tells Expand from
  // the fixture's matching by height: 800 / 1440 = 0.556 against 1280 / 1080 = 1.185.
  const std::pair<Vector2, float> cases[] = {
      {{1280, 720}, 720.0f / 1080}, {{1024, 768}, 768.0f / 1080}, {{800, 1280}, 800.0f / 1440}, {{2340, 1080}, 1}};
  for (const auto& [screen, scale] : cases) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    recorder->outputSizePx = screen;
    EXPECT_NEAR(canvas->ScaleFactor(), scale, 1e-5);
  }
}

TEST_F(CanvasTest, ImageIsDrawnAtItsScreenPixelsWithTheOriginAtTheTop) {
  recorder->outputSizePx = {960, 540};  // scale 0.5
  AddImage("Box", {200, 100}, {100, 40});
  world.Step();
  ASSERT_EQ(recorder->draws.size(), 1u);
  // Corners 0 and 2 lie opposite each other, so these two fix the whole box.
  const auto& v = recorder->draws[0].vertices;
  // Canvas (150..250, 80..120) -> pixels (75..125), y from the top: 540 - 60 = 480 .. 540 - 40 = 500.
  EXPECT_EQ(v[0].positionPx, Vector2(75, 480));  // top-left
  EXPECT_EQ(v[2].positionPx, Vector2(125, 500)); // bottom-right
}

TEST_F(CanvasTest, ChildrenAreDrawnInHierarchyOrderAndSiblingIndexMovesOneBehindAnother) {
  auto* panel = Textured("Panel", {500, 500}, {400, 400});
  // A child is drawn right after its parent and before the parent's next sibling, hence Label
  // before Other.
  auto* label = Textured("Label", {200, 200}, {50, 50}, &panel->Owner());
  auto* other = Textured("Other", {900, 500}, {100, 100});
  world.Step();
  EXPECT_EQ(DrawnTextures(), (std::vector{Id(panel), Id(label), Id(other)}));

  // A background put at the panel's place in the child order lands directly behind it.
  auto* background = Textured("Background", {960, 540}, {1920, 1080});
  // The background was made last, so it starts on top. Taking the panel's index pushes the panel
  // and the siblings after it one place on.
  background->Owner().SetSiblingIndex(panel->Owner().SiblingIndex());
  world.Step();
  EXPECT_EQ(DrawnTextures(), (std::vector{Id(background), Id(panel), Id(label), Id(other)}));
}

TEST_F(CanvasTest, InactiveObjectsAndDisabledGraphicsAreNotDrawn) {
  auto* hidden = AddImage("Hidden", {100, 100}, {10, 10});
  // Active and enabled itself, this one goes undrawn only because its parent is inactive.
  AddImage("Under hidden", {100, 100}, {10, 10}, &hidden->Owner());
  auto* disabled = AddImage("Disabled", {100, 100}, {10, 10});
  AddImage("Shown", {100, 100}, {10, 10});
  hidden->Owner().SetActive(false);
  disabled->SetEnabled(false);
  world.Step();
  EXPECT_EQ(recorder->draws.size(), 1u);
}

TEST_F(CanvasTest, AlphaIsMultipliedDownThroughCanvasGroups) {
  engine::SceneObject* outer = AddRect("Outer", {500, 500}, {400, 400});
  outer->AddComponent<canvas::CanvasGroup>()->alpha = 0.5f;
  engine::SceneObject* inner = AddRect("Inner", {200, 200}, {400, 400}, outer);
  inner->AddComponent<canvas::CanvasGroup>()->alpha = 0.5f;
  auto* image = AddImage("Image", {200, 200}, {10, 10}, inner);
  // The two groups and the image's own alpha give 0.5 * 0.5 * 0.8 = 0.2; the red channel must stay
  // at 1. The image beside the groups keeps its 0.8.
  image->color = engine::Color(1, 0, 0, 0.8f);
  AddImage("Beside", {10, 10}, {10, 10})->color.a = 0.8f;
  world.Step();
  ASSERT_EQ(recorder->draws.size(), 2u);
  EXPECT_FLOAT_EQ(recorder->draws[0].vertices[0].color.a, 0.2f);
  EXPECT_FLOAT_EQ(recorder->draws[0].vertices[0].color.r, 1);
  EXPECT_FLOAT_EQ(recorder->draws[1].vertices[0].color.a, 0.8f);
}

TEST_F(CanvasTest, CanvasDrawsOnlyThroughItsOwnCameraAboveTheScreens) {
  engine::SceneObject* screenCamera = world.Create("Screen camera");
  screenCamera->AddComponent<engine::Camera>()->depth = 5;
  AddImage("Box", {100, 100}, {10, 10});
  world.Step();
  // Two cameras are at work; a second draw here would mean that the screen camera had drawn the
  // box too.
  EXPECT_EQ(recorder->draws.size(), 1u);
  EXPECT_GT(canvas->GetCamera()->depth, 5);
  EXPECT_EQ(canvas->GetCamera()->cullingMask, 1u << canvas::Canvas::LAYER);
}

TEST_F(CanvasTest, ScaleOfTheTransformShrinksAroundThePivot) {
  auto* box = AddImage("Box", {200, 100}, {100, 40});
  box->Owner().GetTransform().SetLocalScale({0.5f, 0.5f, 1});
  world.Step();
  // Half of 100 x 40 around the centre (200, 100) is x 175..225, y 90..110 in canvas units, then y
  // is turned over for pixels.
  const auto& v = recorder->draws.at(0).vertices;
  EXPECT_EQ(v[0].positionPx, Vector2(175, 1080 - 110));
  EXPECT_EQ(v[2].positionPx, Vector2(225, 1080 - 90));
}

}  // namespace
}  // namespace canvas_tests
