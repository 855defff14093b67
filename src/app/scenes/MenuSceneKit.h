#pragma once
// Building blocks shared by the main menu and the settings screen: a UI camera on its own layer,
// and toolkit objects (atlas sprites, outlined labels, pictures, buttons) placed in UI units of a
// screen DESIGN_HEIGHT units high.
#include <initializer_list>
#include <memory>
#include <vector>
#include <string>
#include <string_view>

#include "engine/Camera.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "toolkit/Anchor.h"

namespace engine {
class AudioClip;
class SceneObject;
class Texture;
}  // namespace engine
namespace canvas {
class Sprite;
}
namespace toolkit {
class Atlas;
class Label;
class SpriteWidget;
class TextureWidget;
}  // namespace toolkit

namespace app {

class MyButton;

struct MenuLook {
  static constexpr int DESIGN_HEIGHT = 1080;
  // The narrowest the screens are laid out for (4:3): a narrower screen, a phone held upright,
  // shows this width and more height (toolkit::UiRoot::minimumWidth).
  static constexpr int DESIGN_MIN_WIDTH = 1440;
  static constexpr engine::Color BACKGROUND{0.99f, 0.95f, 0.84f, 1};
  static constexpr engine::Color TEXT_OUTLINE{0.36f, 0.20f, 0.08f, 1};
  static constexpr engine::Color INK{0.30f, 0.18f, 0.10f, 1};
  static constexpr engine::Color BAND{0.20f, 0.12f, 0.05f, 0.55f};
  static constexpr engine::Color BAND_STRONG{0.20f, 0.12f, 0.05f, 0.85f};  // over pictures
  static constexpr float BUTTON_ALPHA = 0.95f;
  static constexpr const char* CLICK_SOUND = "Common/Sounds/click";
  static constexpr const char* TOGGLE_SOUND = "Common/Sounds/toggle";
};

// A camera that draws and takes touches for one object layer.
engine::Camera* AddUiCamera(engine::SceneObject* o, int layer, float depth, engine::Camera::ClearFlags clear,
                            engine::Color background = MenuLook::BACKGROUND);

// The picture of the atlas "UI".
inline constexpr const char* ATLAS_PICTURE = "Atlases/UI";
// Pictures of the atlas "UI" cut out as textures of their own (for components that take
// textures), in the order of the names; a missing sprite gives null. Called before anything else
// loads the atlas, it cuts them from the atlas texture's own decode (else it decodes the sheet).
std::vector<std::shared_ptr<engine::Texture>> AtlasSpriteTextures(std::initializer_list<std::string_view> spriteNames);

// A canvas picture of an atlas sprite; null when the sprite is missing.
std::shared_ptr<canvas::Sprite> AtlasCanvasSprite(const toolkit::Atlas& atlas, std::string_view spriteName);

class MenuUiKit {
 public:
  // New objects go on `layer`; anchored ones follow `camera`'s view.
  MenuUiKit(int layer, engine::Camera* camera);

  engine::SceneObject* Child(engine::SceneObject* parent, std::string name, engine::Vector2 offset);
  // A child kept at `offset` from a side of the camera's view.
  engine::SceneObject* Anchored(engine::SceneObject* parent, std::string name, toolkit::Anchor::Side side,
                                engine::Vector2 offset);
  toolkit::SpriteWidget* Sprite(engine::SceneObject* o, std::string_view sprite, engine::Vector2 size,
                                bool sliced = false, int depth = 10);
  toolkit::TextureWidget* Picture(engine::SceneObject* o, std::shared_ptr<engine::Texture> texture,
                                  engine::Vector2 size, int depth = 12);
  toolkit::TextureWidget* Band(engine::SceneObject* o, engine::Vector2 size, engine::Color color, int depth = 5);
  // An outlined white label; localized by `key` when one is given.
  toolkit::Label* Text(engine::SceneObject* o, float fontSize, std::string key = {}, int depth = 20);
  // A tap area of `size` with a MyButton sending `functionName` to `target`.
  MyButton* Button(engine::SceneObject* o, engine::Vector2 size, engine::SceneObject* target, std::string functionName);

  const std::shared_ptr<engine::AudioClip>& ClickSound() const { return _click; }

 private:
  int _layer;
  engine::Camera* _camera;
  std::shared_ptr<toolkit::Atlas> _atlas;
  std::shared_ptr<engine::Texture> _white;
  std::shared_ptr<engine::AudioClip> _click;
};

}  // namespace app
