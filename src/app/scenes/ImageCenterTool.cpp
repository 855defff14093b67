/*
 * Adds the picture-centre tool to a study screen that already exists, using the objects named in
 * the place structure. The tap area hangs under the study camera and feeds both dragging and the
 * tool, while the text goes to the HUD. The cross-hair is drawn pixel by pixel in code, so it
 * needs no content file. The tool gets templates for its marks, not finished objects.
 */
#include "app/scenes/ImageCenterTool.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/scenes/MenuSceneKit.h"
#include "app/study/CardSelector.h"
#include "app/study/MyDragCamera.h"
#include "app/study/SelectImageCenter.h"
#include "app/ui/MyLabel.h"
#include "engine/BoxCollider.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Texture.h"
#include "toolkit/Label.h"
#include "toolkit/TextureWidget.h"

namespace app {

namespace {

using engine::Color;
using engine::Vector2;

struct ToolLayout {
  static constexpr int CROSS_HAIR_PX = 128;
  static constexpr float TAP_AREA_Z = -1;  // in front of the cards
  static constexpr int OUTLINE_DEPTH = 4;
  static constexpr int SIGHT_DEPTH = 5;
  static constexpr float OUTLINE_LINE = 6;
  static constexpr Color OUTLINE = Color{1.0f, 0.78f, 0.24f, 0.95f};
  static constexpr float TEXT_TOP = -175;  // the text's top edge, below the screen's top buttons
  static constexpr float TEXT_FONT = 36;
  static constexpr float TEXT_OUTLINE_WIDTH = 4;  // readable on any picture
  static constexpr float TEXT_WIDTH_SHARE = 0.92f;
  static constexpr Color TEXT_OUTLINE = Color{0.10f, 0.14f, 0.24f, 1};
};

using L = ToolLayout;

// Turns a distance from a line's middle into opacity with a soft edge one pixel wide. For a half
// width of 2, a distance of 1.5 gives 1, 2 gives 0.5 and 2.5 gives 0.
float Coverage(float distance, float halfWidth) { return std::clamp(halfWidth - distance + 0.5f, 0.0f, 1.0f); }

engine::ObjectTemplate WidgetTemplate(std::string name, int layer, std::shared_ptr<engine::Texture> texture,
                                      Color color, float size, int depth) {
  // Captures by value because the template runs this after the function has returned; the copied
  // shared pointer also keeps the texture alive.
  return engine::ObjectTemplate(name, [=](engine::SceneObject& o) {
    o.SetName(name);
    o.SetLayer(layer);
    auto* widget = o.AddComponent<toolkit::TextureWidget>();
    widget->SetTexture(texture);
    widget->SetColor(color);
    widget->SetSize(size, size);
    widget->SetDepth(depth);
  });
}

}  // namespace

std::shared_ptr<engine::Texture> MakeCrossHairTexture(int sizePx) {
  engine::Image image;
  image.Resize(sizePx, sizePx);
  // All measures are shares of half the size, so the drawing scales. For 128 pixels c is 64, the
  // ring's radius 38.4, the arms begin past 14.08 and the dark rim is 5.44 to each side of a
  // line's middle.
  const float c = static_cast<float>(sizePx) / 2, ring = c * 0.6f, gap = c * 0.22f, rim = c * 0.085f, core = c * 0.04f;
  for (int y = 0; y < sizePx; ++y)
    for (int x = 0; x < sizePx; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - c, dy = static_cast<float>(y) + 0.5f - c;
      const float ringDistance = std::fabs(std::sqrt(dx * dx + dy * dy) - ring);
      // The arms: along an axis, off the centre and inside the texture's edge.
      const float along = std::max(std::fabs(dx), std::fabs(dy)), across = std::min(std::fabs(dx), std::fabs(dy));
      // Taking the larger and smaller of the two offsets folds all four arms into one test. For
      // 128 pixels an arm runs from 14.08 to 58.56, which leaves the centre open to view.
      const bool onArm = along > gap && along < c - rim;
      const float dark = std::max(Coverage(ringDistance, rim), onArm ? Coverage(across, rim) : 0.0f);
      const float white = std::max(Coverage(ringDistance, core), onArm ? Coverage(across, core) : 0.0f);
      std::uint8_t* p = image.Pixel(x, y);
      // Blends from the rim's dark value to white: with white at 0 the first channel is 25, with
      // white at 1 it is 255. Fully transparent pixels keep the dark colour, so smoothing at the
      // edge brings in no light fringe.
      const auto channel = [&](float darkValue) { return static_cast<std::uint8_t>((darkValue * (1 - white) + white) * 255); };
      p[0] = channel(0.10f), p[1] = channel(0.14f), p[2] = channel(0.24f);
      p[3] = static_cast<std::uint8_t>(std::max(dark, white) * 255);
    }
  return engine::Texture::FromImage(image, "CrossHair");
}

void AddImageCenterTool(const ImageCenterToolPlace& place, std::filesystem::path centersFile) {
  engine::SceneObject* o = place.studyCamera->CreateChild("SelectImageCenter");
  o->SetLayer(place.cardLayer);
  o->GetTransform().SetLocalPosition({0, 0, L::TAP_AREA_Z});
  o->AddComponent<engine::BoxCollider>()->size = {1, 1, 0};
  o->AddComponent<MyDragCamera>()->draggableCamera = place.dragCamera;
  auto* tool = o->AddComponent<SelectImageCenter>();
  tool->cardSelector = place.selector;
  tool->centersFile = std::move(centersFile);
  tool->sightTemplate = WidgetTemplate("Sight", place.cardLayer, MakeCrossHairTexture(L::CROSS_HAIR_PX),
                                       Color::White(), 1, L::SIGHT_DEPTH);
  engine::Image white;
  white.Resize(1, 1);
  // One white pixel is enough for a plain line, since its colour comes from the widget.
  white.rgba = {255, 255, 255, 255};
  tool->edgeTemplate = WidgetTemplate("Outline", place.cardLayer, engine::Texture::FromImage(white, "White"), L::OUTLINE,
                                      L::OUTLINE_LINE, L::OUTLINE_DEPTH);

  MenuUiKit kit(place.hudLayer, place.hudCamera);
  // It grows downwards as it wraps on a narrow screen.
  engine::SceneObject* text = kit.Anchored(place.hudRoot, "imageCenterText", toolkit::Anchor::Side::Top, {0, L::TEXT_TOP});
  toolkit::Label* lines = kit.Text(text, L::TEXT_FONT);
  lines->SetEffectColor(L::TEXT_OUTLINE);
  lines->SetEffectDistance(L::TEXT_OUTLINE_WIDTH);
  lines->SetPivot(toolkit::Widget::Pivot::Top);
  auto* label = text->AddComponent<MyLabel>();
  label->lineWidthScreenPercent = L::TEXT_WIDTH_SHARE;
  tool->textLabel = label;
}

}  // namespace app
