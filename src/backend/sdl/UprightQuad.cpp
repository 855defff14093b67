/*
 * Recognises a pair of indexed triangles as one upright, single-coloured rectangle and turns it
 * into a copy of texels to pixels. FindUprightQuad works by elimination: indices, shared diagonal,
 * corner positions, colour, then texture coordinates, where each stage relies on the ones before
 * it. CropQuad takes the resulting rectangle, cuts it to the clip and works out the matching
 * texels. Both are pure functions that return nothing when the shape or the clip does not fit.
 */
#include "backend/sdl/UprightQuad.h"

#include <algorithm>
#include <cmath>

namespace backend {
namespace {

// Only for texture coordinates: 1e-5 is about 0.02 texel on a texture 2048 wide. Positions are
// compared exactly.
bool Near(float a, float b) { return std::fabs(a - b) <= 1e-5f; }

bool Contains(const int (&triangle)[3], int index) {
  return std::find(std::begin(triangle), std::end(triangle), index) != std::end(triangle);
}

}  // namespace

std::optional<UprightQuad> FindUprightQuad(std::span<const engine::Vertex> vertices, const int (&a)[3],
                                           const int (&b)[3], bool textured) {
  const int count = static_cast<int>(vertices.size());
  // Runs before any vertex is read. Comparing each index with the next, wrapping round, covers all
  // three pairs, so a triangle with a repeated corner is refused too.
  for (const int* triangle : {a, b})
    for (int k = 0; k < 3; ++k)
      if (triangle[k] < 0 || triangle[k] >= count || triangle[k] == triangle[(k + 1) % 3]) return std::nullopt;
  // Two corners shared (a diagonal), one of each triangle's own.
  int shared[2], sharedCount = 0, ownA = -1, ownB = -1;
  // For a = 0 1 2 and b = 2 3 0 this gives shared = {0, 2}, ownA = 1 and, from the loop below,
  // ownB = 3. Corners are matched by index, not by position.
  for (int i : a) {
    if (!Contains(b, i)) {
      ownA = i;
    } else if (sharedCount < 2) {
      shared[sharedCount++] = i;
    }
  }
  for (int i : b)
    if (!Contains(a, i)) ownB = i;
  if (sharedCount != 2 || ownA < 0 || ownB < 0) return std::nullopt;
  const int corners[4] = {shared[0], shared[1], ownA, ownB};

  float x0 = vertices[static_cast<size_t>(corners[0])].positionPx.x, x1 = x0;
  float y0 = vertices[static_cast<size_t>(corners[0])].positionPx.y, y1 = y0;
  for (int i : corners) {
    const engine::Vector2 p = vertices[static_cast<size_t>(i)].positionPx;
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  // Written as a negation so that a NaN in the first corner fails as well as an empty rectangle.
  if (!(x0 < x1 && y0 < y1)) return std::nullopt;
  // Each vertex on its own corner; the shared two opposite each other.
  int seen = 0;
  // Numbers the corners 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right; all four bits set
  // means that no corner is missing or taken twice. Exact comparison works because the bounds are
  // copies of these same positions.
  for (int i : corners) {
    const engine::Vector2 p = vertices[static_cast<size_t>(i)].positionPx;
    if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1)) return std::nullopt;
    seen |= 1 << ((p.x == x1 ? 1 : 0) + (p.y == y1 ? 2 : 0));
  }
  const engine::Vector2 s0 = vertices[static_cast<size_t>(shared[0])].positionPx;
  const engine::Vector2 s1 = vertices[static_cast<size_t>(shared[1])].positionPx;
  // A shared pair with equal x or y is a side, not a diagonal, and the triangles would then
  // overlap instead of filling the rectangle.
  if (seen != 0xF || s0.x == s1.x || s0.y == s1.y) return std::nullopt;

  const engine::Color color = vertices[static_cast<size_t>(corners[0])].color;
  for (int i : corners)
    if (!(vertices[static_cast<size_t>(i)].color == color)) return std::nullopt;

  UprightQuad quad;
  // The size is the difference of the rounded edges, so rectangles that share an edge still meet:
  // 10.4 to 20.6 becomes 10 to 21, width 11, where rounding the width 10.2 would end at 20.
  quad.dstPx = {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                static_cast<int>(std::lround(x1) - std::lround(x0)), static_cast<int>(std::lround(y1) - std::lround(y0))};
  quad.color = color;
  if (!textured) return quad;
  // The texture coordinates follow the corners: u with x, v with y.
  engine::Vector2 uvAt[4];
  for (int i : corners) {
    const engine::Vertex& v = vertices[static_cast<size_t>(i)];
    uvAt[(v.positionPx.x == x1 ? 1 : 0) + (v.positionPx.y == y1 ? 2 : 0)] = v.uv;
  }
  quad.uvTopLeft = uvAt[0];
  quad.uvBottomRight = uvAt[3];
  // The two remaining corners must each take u from one stored corner and v from the other, which
  // rules out a turned or skewed texture.
  const bool follows = Near(uvAt[1].x, uvAt[3].x) && Near(uvAt[1].y, uvAt[0].y) && Near(uvAt[2].x, uvAt[0].x) &&
                       Near(uvAt[2].y, uvAt[3].y);
  if (!follows || !(quad.uvTopLeft.x < quad.uvBottomRight.x) || !(quad.uvTopLeft.y < quad.uvBottomRight.y))
    return std::nullopt;
  return quad;
}

std::optional<QuadCopy> CropQuad(const UprightQuad& quad, int widthPx, int heightPx, const engine::RectInt& clipPx) {
  const engine::RectInt& dst = quad.dstPx;
  const engine::RectInt shown = dst.Intersect(clipPx);
  // An empty `dst` must not get further: its width and height are divisors below.
  if (shown.Empty() || dst.Empty()) return std::nullopt;
  // One axis: the texels under the pixels [from, to) of the span [start, start + length).
  auto texels = [](float t0, float t1, int size, int start, int length, int from, int to, int& first, int& count) {
    // With t from 0 to 1, size 64 and a span of 32 pixels from 100, each pixel covers 2 texels, so
    // pixels 110 to 120 give a = 20, b = 40.
    const double s0 = static_cast<double>(t0) * size, s1 = static_cast<double>(t1) * size;
    const double perPixel = (s1 - s0) / length;
    long a = std::lround(s0 + (from - start) * perPixel), b = std::lround(s0 + (to - start) * perPixel);
    // Keeps at least one texel inside the texture, which needs size >= 1. With 4 texels over 100
    // pixels, pixels 0 to 5 round to a = b = 0, and b is raised to 1.
    a = std::clamp(a, 0L, static_cast<long>(size) - 1);
    b = std::clamp(b, a + 1, static_cast<long>(size));
    first = static_cast<int>(a);
    count = static_cast<int>(b - a);
  };
  QuadCopy copy;
  copy.dstPx = shown;
  texels(quad.uvTopLeft.x, quad.uvBottomRight.x, widthPx, dst.x, dst.width, shown.x, shown.x + shown.width, copy.srcPx.x,
         copy.srcPx.width);
  texels(quad.uvTopLeft.y, quad.uvBottomRight.y, heightPx, dst.y, dst.height, shown.y, shown.y + shown.height,
         copy.srcPx.y, copy.srcPx.height);
  return copy;
}

}  // namespace backend
