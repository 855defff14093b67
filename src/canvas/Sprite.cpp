/*
 * Creates sprites over shared textures and converts parts of them from bottom-left pixel
 * rectangles to top-left texture coordinates.
 */
#include "canvas/Sprite.h"

#include <algorithm>

#include "engine/Texture.h"

namespace canvas {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<engine::Texture> texture, engine::Rect rectPx,
                                       engine::Vector2 pivot, SpriteBorder border) {
  // UvOf uses the texture without a null check, so it relies on this test.
  if (!texture) return nullptr;
  if (rectPx.width <= 0 || rectPx.height <= 0)
    rectPx = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<Sprite>(new Sprite(std::move(texture), rectPx, pivot, border));
}

Sprite::Sprite(std::shared_ptr<engine::Texture> texture, engine::Rect rect, engine::Vector2 pivot, SpriteBorder border)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot), _border(border) {}

engine::Rect Sprite::UvOf(const engine::Rect& part) const {
  // At least 1, so that a texture without a size causes no division by zero.
  const float w = static_cast<float>(std::max(1, _texture->Width()));
  const float h = static_cast<float>(std::max(1, _texture->Height()));
  const float x0 = (_rect.x + part.x) / w;
  const float x1 = (_rect.x + part.XMax()) / w;
  // The y axis flips here: in a texture 100 high, a part 30 high at the bottom of a sprite at y 20
  // runs from 1 - 50/100 = 0.5 to 0.8.
  const float yTop = 1 - (_rect.y + part.YMax()) / h;
  const float yBottom = 1 - (_rect.y + part.y) / h;
  return {x0, yTop, x1 - x0, yBottom - yTop};
}

}  // namespace canvas
