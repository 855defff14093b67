#pragma once
// A picture for canvas images: a rectangle of a texture (in texture pixels, origin at the
// bottom-left), a pivot, and a border (left, bottom, right, top, in pixels) that sliced images
// keep unstretched.
#include <memory>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {
class Texture;
}

namespace canvas {

struct SpriteBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

class Sprite {
 public:
  // A sprite of the whole texture when `rectPx` is empty. Null texture: nullptr.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<engine::Texture> texture, engine::Rect rectPx,
                                        engine::Vector2 pivot = {0.5f, 0.5f}, SpriteBorder border = {});

  const std::shared_ptr<engine::Texture>& GetTexture() const { return _texture; }
  const engine::Rect& RectPx() const { return _rect; }
  engine::Vector2 Pivot() const { return _pivot; }
  const SpriteBorder& Border() const { return _border; }
  // The texture-coordinate window (origin top-left, as the renderer wants) of a part of the
  // sprite given in sprite pixels from its bottom-left corner.
  engine::Rect UvOf(const engine::Rect& partPx) const;

 private:
  Sprite(std::shared_ptr<engine::Texture> texture, engine::Rect rect, engine::Vector2 pivot, SpriteBorder border);
  std::shared_ptr<engine::Texture> _texture;
  engine::Rect _rect;
  engine::Vector2 _pivot;
  SpriteBorder _border;
};

}  // namespace canvas
