/*
 * Builds a static showcase of the toolkit's widgets, row by row down the left half of a 1920 x
 * 1080 design. The small Add helpers create a child object, put one widget on it and set shared
 * defaults; the Build functions call them and then override what a sample needs. The UI atlas is
 * loaded once and passed to the parts that use it, while the balloon panel loads its own.
 * Positions are offsets from the column and row constants, so moving a constant moves a whole row.
 */
#include "app/scenes/GalleryScene.h"

#include <string>

#include "app/scenes/CanvasGalleryPart.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ResourceStore.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "toolkit/Anchor.h"
#include "toolkit/Atlas.h"
#include "toolkit/ButtonWidget.h"
#include "toolkit/Grid.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/TextureWidget.h"
#include "toolkit/UiCamera.h"
#include "toolkit/UiRoot.h"

namespace app {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// Layout of the gallery, in UI units of a 1080-high design (the left half spans x -960..0).
constexpr int DESIGN_HEIGHT = 1080;
constexpr int DESIGN_WIDTH = 1920;  // shown whole on a narrower screen too
constexpr float COLUMN_LEFT = -900;
constexpr float ROW_PICTURES = 300;
constexpr float ROW_SPRITES = 40;
constexpr float ROW_LABELS = -230;
constexpr float CAPTION_SIZE = 26;
constexpr const char* CARD_PICTURE = "AnimalsHome/Images/dog";
constexpr const char* LABEL_BACKGROUND = "AnimalsForest/Images/fox";

SceneObject* Child(SceneObject* parent, std::string name, Vector3 position) {
  SceneObject* o = parent->CreateChild(std::move(name));
  o->GetTransform().SetLocalPosition(position);
  return o;
}

// Labels get depth 20, above the 10 that AddSprite gives, so text stays readable where it crosses
// a sprite.
toolkit::Label* AddLabel(SceneObject* parent, std::string name, Vector3 position, std::string text, float size) {
  auto* label = Child(parent, std::move(name), position)->AddComponent<toolkit::Label>();
  label->SetText(std::move(text));
  label->SetFontSize(size);
  label->SetEffect(toolkit::Label::Effect::Outline);
  label->SetEffectColor(Color::Rgb8(30, 30, 40));
  label->SetEffectDistance(2.5f);
  label->SetDepth(20);
  return label;
}

// The text is copied here rather than moved: it is used twice in one call, and the order in which
// arguments are evaluated is not fixed, so a move could leave the object's name without it.
void AddCaption(SceneObject* parent, Vector3 position, std::string text) {
  toolkit::Label* caption = AddLabel(parent, "Caption " + text, position, text, CAPTION_SIZE);
  caption->SetPivot(toolkit::Widget::Pivot::TopLeft);
  caption->SetAlignment(toolkit::Label::Alignment::Left);
}

// MakePixelPerfect runs after the atlas and sprite name are set because it takes the size from
// that sprite. Callers that want another size call SetSize afterwards.
toolkit::SpriteWidget* AddSprite(SceneObject* parent, std::string name, Vector3 position,
                                 const std::shared_ptr<toolkit::Atlas>& atlas, std::string sprite) {
  auto* widget = Child(parent, std::move(name), position)->AddComponent<toolkit::SpriteWidget>();
  widget->SetAtlas(atlas);
  widget->SetSpriteName(std::move(sprite));
  widget->MakePixelPerfect();
  widget->SetDepth(10);
  return widget;
}

// The pivot is the top left corner, so the position is that corner and not the centre as for the
// sprites; code that lines the two up has to add half the size.
toolkit::TextureWidget* AddPicture(SceneObject* parent, std::string name, Vector3 position, const char* path, float w,
                                   float h) {
  auto* widget = Child(parent, std::move(name), position)->AddComponent<toolkit::TextureWidget>();
  widget->SetTexture(engine::Engine::Current().Resources().LoadTexture(path));
  widget->SetSize(w, h);
  widget->SetPivot(toolkit::Widget::Pivot::TopLeft);
  return widget;
}

void BuildPictures(SceneObject* root, const std::shared_ptr<toolkit::Atlas>& ui) {
  AddCaption(root, {COLUMN_LEFT, ROW_PICTURES + 160, 0}, "Textures: a card, and a UV window twice its size");
  AddPicture(root, "Card picture", {COLUMN_LEFT, ROW_PICTURES + 110, 0}, CARD_PICTURE, 300, 200);
  // A window twice as large as the texture, centred: the picture at half size, the rest empty.
  toolkit::TextureWidget* small =
      AddPicture(root, "Card picture, window 2x", {COLUMN_LEFT + 340, ROW_PICTURES + 110, 0}, CARD_PICTURE, 300, 200);
  // The window runs from -0.5 to 1.5 on both axes, so the whole picture takes the middle 150 x 100
  // units of the 300 x 200 widget.
  small->SetUvRect({-0.5f, -0.5f, 2, 2});
  // Centred on the picture beside it: that one starts at x -560, y 410, so its middle is -560 +
  // 150 = -410 and 410 - 100 = 310, the same as here. The size of 316 x 216 leaves a rim of 8
  // units on each side.
  toolkit::SpriteWidget* frame = AddSprite(root, "Window frame", {COLUMN_LEFT + 490, ROW_PICTURES + 10, 0}, ui, "tile_frame");
  frame->SetType(toolkit::SpriteWidget::Type::Sliced);
  frame->SetSize(316, 216);
  frame->SetDepth(5);
}

void BuildSprites(SceneObject* root, const std::shared_ptr<toolkit::Atlas>& ui) {
  AddCaption(root, {COLUMN_LEFT, ROW_SPRITES + 110, 0}, "Sprites: simple, sliced, filled");
  AddSprite(root, "Simple star", {COLUMN_LEFT + 40, ROW_SPRITES, 0}, ui, "star_filled");
  AddSprite(root, "Simple empty star", {COLUMN_LEFT + 120, ROW_SPRITES, 0}, ui, "star_empty");
  toolkit::SpriteWidget* sliced = AddSprite(root, "Sliced frame", {COLUMN_LEFT + 310, ROW_SPRITES, 0}, ui, "tile_frame");
  sliced->SetType(toolkit::SpriteWidget::Type::Sliced);
  sliced->SetSize(240, 130);
  // Shares the centre of the sliced frame and is drawn inside it, hence depth 11 over the frame's
  // 10. At 180 x 60 in 240 x 130 it leaves 30 units at the sides and 35 above and below.
  toolkit::SpriteWidget* toggle = AddSprite(root, "Sliced toggle", {COLUMN_LEFT + 310, ROW_SPRITES, 0}, ui, "toggle_on");
  toggle->SetType(toolkit::SpriteWidget::Type::Sliced);
  toggle->SetSize(180, 60);
  toggle->SetDepth(11);
  toolkit::SpriteWidget* filled = AddSprite(root, "Filled star", {COLUMN_LEFT + 500, ROW_SPRITES, 0}, ui, "star_filled");
  filled->SetType(toolkit::SpriteWidget::Type::Filled);
  filled->SetFillAmount(0.6f);
  toolkit::SpriteWidget* rising = AddSprite(root, "Filled star, vertical", {COLUMN_LEFT + 580, ROW_SPRITES, 0}, ui, "star_filled");
  rising->SetType(toolkit::SpriteWidget::Type::Filled);
  rising->SetFillDirection(toolkit::SpriteWidget::FillDirection::Vertical);
  rising->SetFillAmount(0.35f);
}

void BuildLabels(SceneObject* root) {
  AddCaption(root, {COLUMN_LEFT, ROW_LABELS + 150, 0}, "Labels with an outline, over a picture");
  toolkit::TextureWidget* back = AddPicture(root, "Label background", {COLUMN_LEFT, ROW_LABELS + 110, 0}, LABEL_BACKGROUND, 740, 250);
  // Shows a strip of the picture, its full width and the 40 percent of its height from 0.3 to 0.7,
  // to suit the wide, low widget.
  back->SetUvRect({0, 0.3f, 1, 0.4f});
  const char* lines[] = {"Hello, little cards!", "Zażółć gęślą jaźń", "Съешь же ещё этих мягких булок", "Ґава, їжак, єнот"};
  // The lines start at y -145 and step down by 52 to -301, inside the picture behind them, which
  // spans -120 to -370. A fifth line would start at -353 and run over its lower edge.
  float y = ROW_LABELS + 85;
  for (const char* text : lines) {
    toolkit::Label* label = AddLabel(root, text, {COLUMN_LEFT + 20, y, 0}, text, 40);
    label->SetPivot(toolkit::Widget::Pivot::TopLeft);
    label->SetAlignment(toolkit::Label::Alignment::Left);
    y -= 52;
  }
}

void BuildPanelAndGrid(SceneObject* root) {
  const auto balloons = toolkit::Atlas::Load("Balloons");
  AddCaption(root, {COLUMN_LEFT, -385, 0}, "A clipping panel with a grid of balloons");
  SceneObject* panelObject = Child(root, "Clipping panel", {COLUMN_LEFT + 310, -470, 0});
  auto* panel = panelObject->AddComponent<toolkit::Panel>();
  panel->clipping = toolkit::Panel::Clipping::HardClip;
  // The rectangle is relative to the panel object at x -590, so its left edge falls on the
  // column's -900. A balloon is 98 high and reaches 49 units below its centre, while the rectangle
  // ends 40 below, which cuts off the lowest 9.
  panel->clipRect = {-310, -40, 600, 100};  // cuts the last balloon and the strings
  panel->depth = 1;
  SceneObject* gridObject = Child(panelObject, "Grid", {-260, 0, 0});
  auto* grid = gridObject->AddComponent<toolkit::Grid>();
  grid->cellWidth = 90;
  grid->cellHeight = 90;
  // Without the balloon atlas the caption and an empty panel remain.
  if (!balloons) return;
  int k = 0;
  for (const std::string& name : balloons->SpriteNames()) {
    toolkit::SpriteWidget* balloon = AddSprite(gridObject, std::to_string(k++) + " " + name, {}, balloons, name);
    balloon->SetSize(70, 98);
  }
}

void BuildAnchoredAndButton(SceneObject* root, const std::shared_ptr<toolkit::Atlas>& ui, engine::Camera* camera) {
  // Anchored to the top of the view, a twelfth of its width left of the centre, on any screen.
  SceneObject* anchored = Child(root, "Anchored close button", {});
  auto* anchor = anchored->AddComponent<toolkit::Anchor>();
  anchor->side = toolkit::Anchor::Side::Top;
  // On a view 1920 units wide this is 160 to the left, the same x as the play button below.
  anchor->relativeOffset = {-1.0f / 12, 0};
  anchor->pixelOffset = {0, -70};
  anchor->uiCamera = camera;
  AddSprite(anchored, "Close sprite", {}, ui, "button_close");
  AddLabel(anchored, "Anchor caption", {0, -70, 0}, "anchored", CAPTION_SIZE);

  SceneObject* button = Child(root, "Play button", {-160, 40, 0});
  toolkit::SpriteWidget* face = AddSprite(button, "Play sprite", {}, ui, "button_play");
  auto* collider = button->AddComponent<engine::BoxCollider>();
  // The tap area is taken from the sprite, so the sprite has to be made first; AddSprite has
  // already given it its pixel-perfect size.
  collider->size = {face->Width(), face->Height(), 0};
  auto* widget = button->AddComponent<toolkit::ButtonWidget>();
  widget->hoverColor = Color::Rgb8(255, 230, 150);
  widget->pressedColor = Color::Rgb8(200, 200, 200);
  AddLabel(button, "Play caption", {0, -90, 0}, "button", CAPTION_SIZE);
}

}  // namespace

void BuildGalleryScene(engine::Scene& scene) {
  SceneObject* root = scene.CreateObject("UI Root");
  auto* uiRoot = root->AddComponent<toolkit::UiRoot>();
  uiRoot->manualHeight = DESIGN_HEIGHT;
  uiRoot->minimumWidth = DESIGN_WIDTH;
  SceneObject* cameraObject = Child(root, "UI Camera", {0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->backgroundColor = Color::Rgb8(112, 168, 214);
  camera->cullingMask = 1u;
  // The same mask as the camera's cullingMask, so the layer that is drawn is also the one that
  // receives touches.
  cameraObject->AddComponent<toolkit::UiCamera>()->eventReceiverMask = 1u;

  const auto ui = toolkit::Atlas::Load("UI");
  // Without the UI atlas these three parts are left out whole, even the plain pictures of the
  // first; the labels, the balloon panel and the canvas part are still built.
  if (ui) {
    BuildPictures(root, ui);
    BuildSprites(root, ui);
    BuildAnchoredAndButton(root, ui, camera);
  }
  BuildLabels(root);
  BuildPanelAndGrid(root);
  BuildCanvasGalleryPart(scene);
}

}  // namespace app
