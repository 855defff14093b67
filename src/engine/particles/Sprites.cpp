/*
 * Builds round white pictures and turns world positions into batched pixel quads. A caller makes
 * one PixelMapping per draw, maps each centre through it and appends quads to shared vertex and
 * index lists. Tint comes from the vertex colour, so one picture serves all colours.
 */
#include "engine/particles/Sprites.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"

namespace engine {

Image RadialImage(int sizePx, float (*alphaAt)(float distance)) {
  Image image;
  image.Resize(sizePx, sizePx);
  const float radius = sizePx * 0.5f;
  for (int y = 0; y < sizePx; ++y) {
    for (int x = 0; x < sizePx; ++x) {
      // Measured at pixel centres, which keeps the picture symmetric: at 4 pixels wide, x = 0
      // gives -0.75 and x = 3 gives 0.75.
      const float dx = (x + 0.5f - radius) / radius;
      const float dy = (y + 0.5f - radius) / radius;
      const float d = std::sqrt(dx * dx + dy * dy);
      const float a = d >= 1 ? 0.0f : alphaAt(d);
      std::uint8_t* px = image.Pixel(x, y);
      px[0] = px[1] = px[2] = 255;
      px[3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
    }
  }
  return image;
}

PixelMapping::PixelMapping(const RenderContext& ctx) {
  originPx = ctx.WorldToPixel({0, 0, 0});
  const Vector2 x = ctx.WorldToPixel({1, 0, 0});
  const Vector2 y = ctx.WorldToPixel({0, 1, 0});
  // Only the x of one step and the y of the other are kept, so the mapping holds while world x and
  // y run along the pixel axes, without camera roll.
  pxPerUnit = {x.x - originPx.x, y.y - originPx.y};
}

void AppendQuad(std::vector<Vertex>& vertices, std::vector<int>& indices, Vector2 centerPx, Vector2 halfPx, Color color) {
  // Indices count from the quad's own first vertex: the second quad gets 4, 5, 6 and 4, 6, 7.
  const int base = static_cast<int>(vertices.size());
  vertices.push_back({{centerPx.x - halfPx.x, centerPx.y - halfPx.y}, color, {0, 0}});
  vertices.push_back({{centerPx.x + halfPx.x, centerPx.y - halfPx.y}, color, {1, 0}});
  vertices.push_back({{centerPx.x + halfPx.x, centerPx.y + halfPx.y}, color, {1, 1}});
  vertices.push_back({{centerPx.x - halfPx.x, centerPx.y + halfPx.y}, color, {0, 1}});
  for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

}  // namespace engine
