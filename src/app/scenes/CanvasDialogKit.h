#pragma once
// Building blocks of the canvas dialogs (the about screen, the sound warning): boxes placed by
// their centre from the parent's lower-left corner, texts, pictures, and coloured buttons with a
// localized caption, in canvas units.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "canvas/CanvasText.h"

namespace canvas {
class Canvas;
class CanvasButton;
class CanvasImage;
class Sprite;
}  // namespace canvas
namespace engine {
class AudioSource;
class Scene;
class SceneObject;
}  // namespace engine

namespace app {

struct DialogLook {
  static constexpr engine::Color BUTTON{0.96f, 0.55f, 0.12f, 1};
  static constexpr engine::Color DIM{0, 0, 0, 0.6f};
  static constexpr engine::Color AD_MARK{1.0f, 0.82f, 0.10f, 1};
};

struct CanvasDialogKit {
  // Under the main canvas, on which the parental gate and popups open.
  static constexpr float CAMERA_DEPTH = 90;

  // A canvas of `fit` canvas units that fills the screen's height, or its width on a screen
  // narrower than `fit`; drawn under the main canvas.
  static canvas::Canvas* AddCanvas(engine::Scene& scene, std::string name, engine::Vector2 fit);
  static engine::SceneObject* Box(engine::SceneObject* parent, std::string name, engine::Vector2 centre,
                                  engine::Vector2 size);
  static canvas::CanvasText* Text(engine::SceneObject* parent, std::string name, engine::Vector2 centre,
                                  engine::Vector2 size, float fontSize, engine::Color color,
                                  canvas::CanvasText::HorizontalAlign align);
  static canvas::CanvasImage* Picture(engine::SceneObject* parent, std::string name, engine::Vector2 centre,
                                      engine::Vector2 size, std::shared_ptr<canvas::Sprite> sprite);
  // A coloured button with the localized caption of `key`; a click plays `sound` and calls
  // `onClick` (when given).
  static canvas::CanvasButton* Button(engine::SceneObject* parent, std::string name, const char* key,
                                      engine::Vector2 centre, engine::Vector2 size, float fontSize,
                                      engine::AudioSource* sound, std::function<void()> onClick);
  // A screen-covering dimmed backdrop that takes every tap, inactive until shown.
  static engine::SceneObject* DimmedCover(engine::SceneObject* parent, std::string name);
  static std::shared_ptr<canvas::Sprite> TextureSprite(std::string_view path);
};

}  // namespace app
