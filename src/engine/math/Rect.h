/*
 * Describes rectangles by a corner and a size, with point tests on the float type and clipping on
 * the integer one.
 */
#pragma once
// Axis-aligned rectangles: float (x, y, width, height) and integer pixel rectangles.
#include <algorithm>

#include "engine/math/Vector2.h"

namespace engine {

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(float xValue, float yValue, float w, float h) : x(xValue), y(yValue), width(w), height(h) {}
  constexpr bool operator==(const Rect&) const = default;
  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  // The low edges are inside and the high edges outside, so a point on the border of two touching
  // rectangles belongs to one only.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
};

struct RectInt {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  constexpr bool operator==(const RectInt&) const = default;
  constexpr bool Empty() const { return width <= 0 || height <= 0; }
  // Sizes stop at 0 when there is no overlap: x spans 0..10 and 20..25 give x = 20, width 0, which
  // Empty() reports.
  constexpr RectInt Intersect(const RectInt& o) const {
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    int x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }
};

}  // namespace engine
