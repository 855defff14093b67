/*
 * Turns a rectangle in an object's space into two triangles in target pixels, and makes sure at
 * Awake that a graphic's object has a rectangle.
 */
#include "canvas/Graphic.h"

#include "canvas/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Texture.h"

namespace canvas {

void DrawContext::DrawQuad(const engine::Texture* texture, const engine::Rect& q, const engine::Rect& uv,
                           engine::Color tint) const {
  // The alphas multiply: a tint of 0.5 in a context of 0.5 draws at 0.25.
  const engine::Color c = tint.WithAlpha(tint.a * alpha);
  if (c.a <= 0) return;
  auto px = [&](float x, float y) {
    const engine::Vector3 p = toPixel.MultiplyPoint({x, y, 0});
    return engine::Vector2{p.x, p.y};
  };
  // Corners: top-left, top-right, bottom-right, bottom-left (object space is y up).
  const engine::Vertex vertices[4] = {
      {px(q.x, q.YMax()), c, {uv.x, uv.y}},
      {px(q.XMax(), q.YMax()), c, {uv.XMax(), uv.y}},
      {px(q.XMax(), q.y), c, {uv.XMax(), uv.YMax()}},
      {px(q.x, q.y), c, {uv.x, uv.YMax()}},
  };
  // Two triangles that share the diagonal from top-left to bottom-right.
  static constexpr int INDICES[6] = {0, 1, 2, 0, 2, 3};
  renderer.DrawTriangles(texture ? texture->Id() : 0, vertices, INDICES);
}

void Graphic::Awake() {
  GetOrAddRect(Owner());
}

}  // namespace canvas
