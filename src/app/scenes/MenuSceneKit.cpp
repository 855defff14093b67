/*
 * Puts together the cameras, widgets and buttons that menu screens are made of, and cuts single
 * pictures out of the atlas "UI". A MenuUiKit holds what its widgets share: a layer, a camera for
 * anchors, the atlas, a white texture and the click sound. Child and Anchored make objects on that
 * layer; the other builders add components to an object they are given. The layer has to match the
 * one given to AddUiCamera, or that camera neither draws the objects nor takes their touches.
 */
#include "app/scenes/MenuSceneKit.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/localization/MyLocalizedUIWidget.h"
#include "app/ui/MyButton.h"
#include "canvas/Sprite.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/ResourceStore.h"
#include "engine/SceneObject.h"
#include "engine/Texture.h"
#include "toolkit/Atlas.h"
#include "toolkit/ButtonWidget.h"
#include "toolkit/Label.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/TextureWidget.h"
#include "toolkit/UiCamera.h"

namespace app {

using engine::SceneObject;
using engine::Vector2;

engine::Camera* AddUiCamera(SceneObject* o, int layer, float depth, engine::Camera::ClearFlags clear,
                            engine::Color background) {
  o->SetLayer(layer);
  auto* camera = o->AddComponent<engine::Camera>();
  // One bit stands for one layer: layer 8 gives 1 << 8 = 256. The event mask below gets the same
  // bit, so the camera takes touches on the layer it draws.
  camera->cullingMask = 1u << layer;
  camera->depth = depth;
  camera->clearFlags = clear;
  camera->backgroundColor = background;
  o->AddComponent<toolkit::UiCamera>()->eventReceiverMask = 1u << layer;
  return camera;
}

std::vector<std::shared_ptr<engine::Texture>> AtlasSpriteTextures(std::initializer_list<std::string_view> spriteNames) {
  // Sized up front, so that an early return still holds one null for each name and callers can
  // index the result by position.
  std::vector<std::shared_ptr<engine::Texture>> textures(spriteNames.size());
  engine::Engine& engine = engine::Engine::Current();
  // The sheet's pixels come from the atlas texture's own decode when this is its first load.
  engine::Image sheet;
  const auto sheetTexture = engine.Resources().LoadTexture(ATLAS_PICTURE, &sheet);
  const std::shared_ptr<toolkit::Atlas> atlas = toolkit::Atlas::Load("UI");
  if (!atlas || !sheetTexture) return textures;
  // Empty when the texture had been loaded before, as making a MenuUiKit does through the atlas;
  // the file is then read and decoded again.
  if (sheet.Empty()) {
    const auto path = engine.Resources().Resolve(ATLAS_PICTURE, engine::ResourceStore::Kind::Texture);
    engine::ImageCodec* codec = engine.GetBackend().images.get();
    if (!path || !codec) return textures;
    std::ifstream file(*path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!codec->Decode(bytes, sheet)) return textures;
  }
  size_t index = 0;
  for (std::string_view name : spriteNames) {
    const toolkit::AtlasSprite* sprite = atlas->GetSprite(name);
    // The slot is taken before the checks that skip a name, so a missing sprite does not shift the
    // later ones: if the first of two is missing, the second still lands in slot 1.
    const size_t slot = index++;
    if (!sprite) continue;
    const engine::RectInt r = sprite->rectPx;
    // A rectangle reaching past the sheet is skipped, since the copy below would read outside its
    // pixels.
    if (r.x < 0 || r.y < 0 || r.x + r.width > sheet.width || r.y + r.height > sheet.height) continue;
    engine::Image cut;
    cut.Resize(r.width, r.height);
    for (int y = 0; y < r.height; ++y) {
      const std::uint8_t* from = sheet.Pixel(r.x, r.y + y);
      // Copied row by row, because the sheet's rows may be longer than the cut's. At four bytes a
      // pixel, a sprite 64 wide copies 256 bytes a row.
      std::copy(from, from + static_cast<size_t>(r.width) * 4, cut.Pixel(0, y));
    }
    textures[slot] = engine::Texture::FromImage(cut, std::string(name));
  }
  return textures;
}

std::shared_ptr<canvas::Sprite> AtlasCanvasSprite(const toolkit::Atlas& atlas, std::string_view spriteName) {
  const toolkit::AtlasSprite* s = atlas.GetSprite(spriteName);
  const auto& texture = atlas.GetTexture();
  if (!s || !texture) return nullptr;
  // The atlas counts y from the top, the canvas rectangle from the bottom: in a texture 1024 high,
  // a sprite at y 100 that is 50 high starts at 1024 - 100 - 50 = 874.
  const engine::Rect rect{static_cast<float>(s->rectPx.x),
                          static_cast<float>(texture->Height() - s->rectPx.y - s->rectPx.height),
                          static_cast<float>(s->rectPx.width), static_cast<float>(s->rectPx.height)};
  return canvas::Sprite::Create(texture, rect);
}

MenuUiKit::MenuUiKit(int layer, engine::Camera* camera) : _layer(layer), _camera(camera), _atlas(toolkit::Atlas::Load("UI")) {
  // One white pixel serves the kit's bands: Band stretches it to the size asked for and tints it.
  engine::Image white;
  white.Resize(1, 1);
  white.rgba = {255, 255, 255, 255};
  _white = engine::Texture::FromImage(white, "White");
  _click = engine::Engine::Current().Resources().LoadAudio(MenuLook::CLICK_SOUND);
}

SceneObject* MenuUiKit::Child(SceneObject* parent, std::string name, Vector2 offset) {
  SceneObject* o = parent->CreateChild(std::move(name));
  o->SetLayer(_layer);
  o->GetTransform().SetLocalPosition({offset.x, offset.y, 0});
  return o;
}

SceneObject* MenuUiKit::Anchored(SceneObject* parent, std::string name, toolkit::Anchor::Side side, Vector2 offset) {
  // Created at zero because the offset belongs to the anchor, which gets the kit's camera, null
  // included.
  SceneObject* o = Child(parent, std::move(name), {0, 0});
  auto* anchor = o->AddComponent<toolkit::Anchor>();
  anchor->side = side;
  anchor->uiCamera = _camera;
  anchor->pixelOffset = offset;
  return o;
}

toolkit::SpriteWidget* MenuUiKit::Sprite(SceneObject* o, std::string_view sprite, Vector2 size, bool sliced, int depth) {
  auto* widget = o->AddComponent<toolkit::SpriteWidget>();
  widget->SetAtlas(_atlas);
  widget->SetSpriteName(std::string(sprite));
  if (sliced) widget->SetType(toolkit::SpriteWidget::Type::Sliced);
  widget->SetSize(size.x, size.y);
  widget->SetDepth(depth);
  return widget;
}

toolkit::TextureWidget* MenuUiKit::Picture(SceneObject* o, std::shared_ptr<engine::Texture> texture, Vector2 size,
                                           int depth) {
  auto* widget = o->AddComponent<toolkit::TextureWidget>();
  widget->SetTexture(std::move(texture));
  widget->SetSize(size.x, size.y);
  widget->SetDepth(depth);
  return widget;
}

// A colour with alpha 0 gives an invisible band, which the main menu uses to give its touchable
// margins an extent.
toolkit::TextureWidget* MenuUiKit::Band(SceneObject* o, Vector2 size, engine::Color color, int depth) {
  toolkit::TextureWidget* band = Picture(o, _white, size, depth);
  band->SetColor(color);
  return band;
}

toolkit::Label* MenuUiKit::Text(SceneObject* o, float fontSize, std::string key, int depth) {
  auto* label = o->AddComponent<toolkit::Label>();
  label->SetFontSize(fontSize);
  label->SetColor(engine::Color::White());
  label->SetEffect(toolkit::Label::Effect::Outline);
  label->SetEffectColor(MenuLook::TEXT_OUTLINE);
  // The outline grows with the text: a font of 60 gets 3 units, one of 40 gets 2.
  label->SetEffectDistance(fontSize / 20);
  label->SetDepth(depth);
  // Without a key no localizer is added, and the caller has to see to the text itself.
  if (!key.empty()) o->AddComponent<MyLocalizedUIWidget>()->key = std::move(key);
  return label;
}

MyButton* MenuUiKit::Button(SceneObject* o, Vector2 size, SceneObject* target, std::string functionName) {
  // The tap area is independent of what is drawn on the object, so it can be larger than the
  // picture.
  o->AddComponent<engine::BoxCollider>()->size = {size.x, size.y, 0};
  o->AddComponent<toolkit::ButtonWidget>()->pressedColor = engine::Color{0.82f, 0.82f, 0.86f, 1};
  auto* button = o->AddComponent<MyButton>();
  button->messageTarget = target;
  button->functionName = std::move(functionName);
  button->buttonAlfa = MenuLook::BUTTON_ALPHA;
  button->sendMessageSound = _click;
  return button;
}

}  // namespace app
