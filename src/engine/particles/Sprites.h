#pragma once
// Drawing helpers shared by particles and lights: round pictures made in code and screen-aligned
// quads batched into one triangle list.
#include <vector>

#include "engine/Backend.h"
#include "engine/Image.h"
#include "engine/Renderable.h"

namespace engine {

// A white square picture whose alpha is `alphaAt(d)`, d being the distance from the centre in
// radii (0 centre, 1 edge; outside the circle alpha is 0).
Image RadialImage(int sizePx, float (*alphaAt)(float distance));

// Maps world points to target pixels for an orthographic camera by one multiply-add per axis,
// so that many particles are placed without a full camera transform each.
struct PixelMapping {
  Vector2 originPx;
  Vector2 pxPerUnit;  // y is negative: pixels grow downwards
  explicit PixelMapping(const RenderContext& ctx);
  Vector2 ToPixel(const Vector3& world) const { return {originPx.x + world.x * pxPerUnit.x, originPx.y + world.y * pxPerUnit.y}; }
};

// Appends a quad of half size `halfPx` around `centerPx`, with texture coordinates 0..1.
void AppendQuad(std::vector<Vertex>& vertices, std::vector<int>& indices, Vector2 centerPx, Vector2 halfPx, Color color);

}  // namespace engine
