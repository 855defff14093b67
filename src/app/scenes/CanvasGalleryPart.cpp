/*
 * Lays out a sample of canvas widgets at fixed coordinates counted from the lower-left corner. Box
 * makes a rectangle, Panel and Text put an image or a text on it, and each Build function hangs
 * its widget on the one root that carries the canvas. The widgets are not connected to each other:
 * no listener is added to the toggle or the drop-down, and the dialog's button drives only the
 * dialog's own tween.
 */
#include "app/scenes/CanvasGalleryPart.h"

#include <string>

#include "canvas/Canvas.h"
#include "canvas/CanvasButton.h"
#include "canvas/CanvasImage.h"
#include "canvas/CanvasText.h"
#include "canvas/Dropdown.h"
#include "canvas/LayoutGroup.h"
#include "canvas/OpenCloseTween.h"
#include "canvas/RectTransform.h"
#include "canvas/Sprite.h"
#include "canvas/Toggle.h"
#include "engine/Engine.h"
#include "engine/ResourceStore.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace app {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

// Layout in canvas units of the 1920 x 1080 reference; the part fills x 1000..1880.
constexpr float LEFT = 1000;
constexpr float WIDTH = 880;
constexpr const char* PICTURE = "AnimalsHome/Images/dog";
const Color PANEL = Color::Rgb8(250, 248, 240);
const Color INK = Color::Rgb8(40, 40, 50);
const Color ACCENT = Color::Rgb8(60, 140, 90);

struct Language {
  const char* code;
  const char* name;
};
// `code` is also the flag's file name under Sprites/Flags, so a new entry needs a picture of that
// name.
constexpr Language LANGUAGES[] = {{"EN", "English"},  {"RU", "Русский"}, {"UK", "Українська"}, {"DE", "Deutsch"},
                                  {"FR", "Français"}, {"ES", "Español"}, {"PL", "Polski"}};

// A rectangle whose lower-left corner is at `corner` of its parent.
SceneObject* Box(SceneObject* parent, std::string name, Vector2 corner, Vector2 size) {
  SceneObject* o = parent->CreateChild(std::move(name));
  canvas::RectTransform& rt = canvas::GetOrAddRect(*o);
  rt.anchorMin = rt.anchorMax = {0, 0};
  // With the pivot in the corner, anchoredPosition places the corner itself; CanvasDialogKit::Box
  // places the centre instead, so coordinates cannot be carried over between the two.
  rt.pivot = {0, 0};
  rt.anchoredPosition = corner;
  rt.sizeDelta = size;
  return o;
}

canvas::CanvasImage* Panel(SceneObject* parent, std::string name, Vector2 corner, Vector2 size, Color color) {
  auto* image = Box(parent, std::move(name), corner, size)->AddComponent<canvas::CanvasImage>();
  image->color = color;
  return image;
}

canvas::CanvasText* Text(SceneObject* parent, std::string text, Vector2 corner, Vector2 size, float fontSize,
                         canvas::CanvasText::HorizontalAlign align = canvas::CanvasText::HorizontalAlign::Left) {
  // The object's name is built from `text` here, before the next line moves the string away.
  auto* t = Box(parent, "Text " + text, corner, size)->AddComponent<canvas::CanvasText>();
  t->text = std::move(text);
  t->fontSize = fontSize;
  t->color = INK;
  t->horizontalAlign = align;
  return t;
}

std::shared_ptr<canvas::Sprite> Picture(std::string_view path) {
  return canvas::Sprite::Create(engine::Engine::Current().Resources().LoadTexture(path), {});
}

void BuildTextAndPicture(SceneObject* root) {
  Text(root, "Canvas UI", {LEFT, 960}, {WIDTH, 80}, 56);
  Text(root, "Dialogs sit on a canvas that scales with the screen; its texts wrap inside their boxes.",
       {LEFT, 850}, {WIDTH, 110}, 34);
  auto* picture = Panel(root, "Picture", {LEFT, 640}, {300, 200}, Color::White());
  picture->sprite = Picture(PICTURE);
  picture->preserveAspect = true;
}

void BuildToggle(SceneObject* root) {
  SceneObject* row = Box(root, "Toggle", {LEFT + 340, 700}, {380, 80});
  auto* box = Panel(row, "Box", {0, 0}, {80, 80}, PANEL);
  // A margin of 16 on each side centres the mark: 16 + 48 + 16 = 80.
  auto* mark = Panel(&box->Owner(), "Check mark", {16, 16}, {48, 48}, ACCENT);
  // Taps on the mark go through to the box beneath it.
  mark->raycastTarget = false;
  auto* toggle = row->AddComponent<canvas::Toggle>();
  toggle->checkMark = mark;
  // Sets the starting state without calling listeners, after the check mark has been assigned.
  toggle->SetIsOnWithoutNotify(true);
  Text(row, "A toggle", {100, 0}, {280, 80}, 36)->raycastTarget = true;  // the caption toggles too
}

// Across the 420 wide face, the flag takes 12 to 96, the caption 112 to 352 and the arrow, a plain
// letter v, 360 to 408.
void BuildDropdown(SceneObject* root) {
  auto* face = Panel(root, "Language drop-down", {LEFT, 530}, {420, 80}, PANEL);
  auto* flag = Panel(&face->Owner(), "Flag", {12, 12}, {84, 56}, Color::White());
  flag->preserveAspect = true;
  flag->raycastTarget = false;
  // Left empty, because the drop-down is given this text and the flag image before its options are
  // added.
  auto* caption = Text(&face->Owner(), "", {112, 0}, {240, 80}, 36);
  Text(&face->Owner(), "v", {360, 0}, {48, 80}, 36, canvas::CanvasText::HorizontalAlign::Center);
  auto* dropdown = face->Owner().AddComponent<canvas::Dropdown>();
  dropdown->captionText = caption;
  dropdown->captionImage = flag;
  std::vector<canvas::Dropdown::OptionData> options;
  // Loads the flags of all the languages while building, such as Sprites/Flags/DE for Deutsch.
  for (const Language& l : LANGUAGES) options.push_back({l.name, Picture(std::string("Sprites/Flags/") + l.code)});
  dropdown->AddOptions(options);
}

void BuildLayoutRow(SceneObject* root) {
  // The strip is 500 wide and ends at x 1500, 40 short of the dialog. Its content needs 20 + 4 *
  // 100 + 3 * 16 = 468, which stays inside the right padding at 480.
  auto* strip = Panel(root, "Layout row", {LEFT, 330}, {WIDTH - 380, 150}, Color::Rgb8(255, 255, 255, 120));
  auto* layout = strip->Owner().AddComponent<canvas::LayoutGroup>();
  layout->orientation = canvas::LayoutGroup::Orientation::Horizontal;
  layout->padding = {20, 20, 20, 20};
  layout->spacing = 16;
  layout->childAlignment = canvas::LayoutGroup::Alignment::MiddleLeft;
  const Color colors[] = {Color::Rgb8(230, 90, 80), Color::Rgb8(245, 180, 60), Color::Rgb8(90, 180, 110),
                          Color::Rgb8(80, 130, 220)};
  for (int i = 0; i < 4; ++i) {
    // The corner is left at zero because the layout group places the tiles. Their heights grow by
    // 16, to 60, 76, 92 and 108, and the tallest still fits the 110 between the upper and lower
    // padding.
    auto* tile = Panel(&strip->Owner(), "Tile " + std::to_string(i + 1), {}, {100, 60.0f + 16 * i}, colors[i]);
    auto* number = Text(&tile->Owner(), std::to_string(i + 1), {}, {}, 40, canvas::CanvasText::HorizontalAlign::Center);
    // Replaces the zero size given above, so the number fills its tile whatever height the tile
    // has.
    canvas::GetOrAddRect(number->Owner()).StretchToParent();
    number->color = Color::White();
  }
}

void BuildDialog(SceneObject* root) {
  auto* dialog = Panel(root, "Dialog", {LEFT + 540, 180}, {340, 300}, PANEL);
  canvas::RectTransform& rt = canvas::GetOrAddRect(dialog->Owner());
  // Moves the pivot to the middle, so that scaling the dialog works from its centre. Half the size
  // is then added to the position, or the panel would shift: (1540, 180) becomes (1710, 330), and
  // the lower-left corner stays where it was.
  rt.pivot = {0.5f, 0.5f};
  rt.anchoredPosition += Vector2{170, 150};
  Panel(&dialog->Owner(), "Title bar", {0, 230}, {340, 70}, ACCENT);
  Text(&dialog->Owner(), "A dialog", {20, 230}, {300, 70}, 36)->color = Color::White();
  Text(&dialog->Owner(), "It opens with its tween.", {20, 120}, {300, 100}, 30);
  // Centred across the dialog: (340 - 140) / 2 = 100.
  auto* ok = Panel(&dialog->Owner(), "OK button", {100, 24}, {140, 70}, ACCENT);
  Text(&ok->Owner(), "OK", {}, {140, 70}, 36, canvas::CanvasText::HorizontalAlign::Center)->color = Color::White();

  auto* tween = dialog->Owner().AddComponent<canvas::OpenCloseTween>();
  // Set before the first Toggle, so that the opening at scene start already uses it.
  tween->introSecs = 0.25f;
  tween->Toggle();  // opens when the scene starts
  // The click goes through a handle, so it does nothing once the tween is gone.
  const engine::Handle<canvas::OpenCloseTween> handle(tween);
  ok->Owner().AddComponent<canvas::CanvasButton>()->onClick.AddListener([handle] {
    if (handle) handle->Toggle();
  });
}

}  // namespace

void BuildCanvasGalleryPart(engine::Scene& scene) {
  SceneObject* root = scene.CreateObject("Canvas");
  // The whole reference resolution shows on any screen, as the toolkit's half does.
  root->AddComponent<canvas::Canvas>()->screenMatch = canvas::Canvas::ScreenMatch::Expand;
  BuildTextAndPicture(root);
  BuildToggle(root);
  BuildDropdown(root);
  BuildLayoutRow(root);
  BuildDialog(root);
}

}  // namespace app
