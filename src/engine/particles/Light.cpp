/*
 * Draws a light as one additive quad, sized from its range and the parent's scale and tinted by
 * its colour times intensity.
 */
#include "engine/particles/Light.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/particles/Sprites.h"

namespace engine {
namespace {
constexpr int GLOW_SIZE_PX = 64;
// Falls off as a square: 1 at the centre, 0.25 halfway out, 0 at the rim.
float GlowAlpha(float d) { return (1 - d) * (1 - d); }
}  // namespace

void Light::Render(RenderContext& ctx) {
  if (range <= 0 || intensity <= 0) return;
  // Made on the first visible draw and kept; the picture is white, so a change of colour needs no
  // new one.
  if (!_glow) _glow = Texture::FromImage(RadialImage(GLOW_SIZE_PX, GlowAlpha), "LightGlow");
  const Transform* parent = GetTransform().Parent();
  const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
  const PixelMapping mapping(ctx);
  const Vector2 centerPx = mapping.ToPixel(GetTransform().Position());
  const Vector2 halfPx{std::abs(range * parentScale.x * mapping.pxPerUnit.x), std::abs(range * parentScale.y * mapping.pxPerUnit.y)};
  // Each channel is capped at 1: intensity 2 turns 0.4 into 0.8, but 0.7 into 1.
  const Color glow{std::min(1.0f, color.r * intensity), std::min(1.0f, color.g * intensity),
                   std::min(1.0f, color.b * intensity), std::min(1.0f, color.a * intensity)};
  _vertices.clear();
  _indices.clear();
  AppendQuad(_vertices, _indices, centerPx, halfPx, glow);
  ctx.renderer.DrawTriangles(_glow->Id(), _vertices, _indices, BlendMode::Additive);
}

}  // namespace engine
