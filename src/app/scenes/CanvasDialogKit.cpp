/*
 * Assembles dialog parts as scene objects with canvas components. Box does the placing for texts,
 * pictures and buttons, and Button in turn builds its caption with Text, so a change to Box's
 * anchoring moves them all. The pointers handed back are for further set-up by the caller.
 */
#include "app/scenes/CanvasDialogKit.h"

#include "app/localization/LocalizeText.h"
#include "canvas/Canvas.h"
#include "canvas/CanvasButton.h"
#include "canvas/CanvasImage.h"
#include "canvas/RectTransform.h"
#include "canvas/Sprite.h"
#include "engine/Engine.h"
#include "engine/ResourceStore.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"

namespace app {

using engine::SceneObject;
using engine::Vector2;

canvas::Canvas* CanvasDialogKit::AddCanvas(engine::Scene& scene, std::string name, Vector2 fit) {
  auto* surface = scene.CreateObject(std::move(name))->AddComponent<canvas::Canvas>();
  surface->referenceResolution = fit;
  surface->cameraDepth = CAMERA_DEPTH;
  // The tighter of width and height decides, whatever shape the window takes later.
  surface->screenMatch = canvas::Canvas::ScreenMatch::Expand;
  return surface;
}

SceneObject* CanvasDialogKit::Box(SceneObject* parent, std::string name, Vector2 centre, Vector2 size) {
  SceneObject* o = parent->CreateChild(std::move(name));
  canvas::RectTransform& rt = canvas::GetOrAddRect(*o);
  // With both anchors on the parent's lower-left corner the position counts from that corner and
  // sizeDelta is the whole size, whatever size the parent has.
  rt.anchorMin = rt.anchorMax = {0, 0};
  rt.anchoredPosition = centre;
  rt.sizeDelta = size;
  return o;
}

canvas::CanvasText* CanvasDialogKit::Text(SceneObject* parent, std::string name, Vector2 centre, Vector2 size,
                                          float fontSize, engine::Color color,
                                          canvas::CanvasText::HorizontalAlign align) {
  auto* text = Box(parent, std::move(name), centre, size)->AddComponent<canvas::CanvasText>();
  text->fontSize = fontSize;
  text->color = color;
  text->horizontalAlign = align;
  return text;
}

canvas::CanvasImage* CanvasDialogKit::Picture(SceneObject* parent, std::string name, Vector2 centre, Vector2 size,
                                              std::shared_ptr<canvas::Sprite> sprite) {
  auto* image = Box(parent, std::move(name), centre, size)->AddComponent<canvas::CanvasImage>();
  image->sprite = std::move(sprite);
  image->preserveAspect = true;
  return image;
}

canvas::CanvasButton* CanvasDialogKit::Button(SceneObject* parent, std::string name, const char* key, Vector2 centre,
                                              Vector2 size, float fontSize, engine::AudioSource* sound,
                                              std::function<void()> onClick) {
  SceneObject* o = Box(parent, std::move(name), centre, size);
  o->AddComponent<canvas::CanvasImage>()->color = DialogLook::BUTTON;
  // The caption is placed from the button's own lower-left corner, not the dialog's: a button of
  // 300 x 100 gets it centred at (150, 50) and 270 wide, which leaves 15 free at each side.
  canvas::CanvasText* caption = Text(o, "Caption", {size.x / 2, size.y / 2}, {size.x - 30, size.y}, fontSize,
                                     engine::Color::White(), canvas::CanvasText::HorizontalAlign::Center);
  // Text sets no wording, so the caption depends on this component and its key.
  caption->Owner().AddComponent<LocalizeText>()->key = key;
  auto* button = o->AddComponent<canvas::CanvasButton>();
  // The listener keeps only the bare pointer to the sound, so a source that is given must live as
  // long as the button can be clicked. Either of the two may be null or empty.
  button->onClick.AddListener([sound, onClick = std::move(onClick)] {
    if (sound) sound->Play();
    if (onClick) onClick();
  });
  return button;
}

SceneObject* CanvasDialogKit::DimmedCover(SceneObject* parent, std::string name) {
  SceneObject* cover = parent->CreateChild(std::move(name));
  canvas::GetOrAddRect(*cover).StretchToParent();
  cover->AddComponent<canvas::CanvasImage>()->color = DialogLook::DIM;
  // Whoever opens the dialog has to activate the cover; children added to it stay hidden until
  // then.
  cover->SetActive(false);
  return cover;
}

std::shared_ptr<canvas::Sprite> CanvasDialogKit::TextureSprite(std::string_view path) {
  auto texture = engine::Engine::Current().Resources().LoadTexture(path);
  // A texture that fails to load gives a null sprite, which the caller has to expect.
  return texture ? canvas::Sprite::Create(std::move(texture), {}) : nullptr;
}

}  // namespace app
