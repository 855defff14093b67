/*
 * Measures the box around a transform's enabled widgets and works out how far a rectangle must
 * move to fit a view. Both box calculations share one corner loop and differ only in the tree they
 * walk, the matrix applied to each corner and the centre returned when no widget counts. The
 * offset function is independent of them and treats x and y separately.
 */
#include "toolkit/WidgetBounds.h"

#include <algorithm>
#include <limits>

#include "engine/SceneObject.h"
#include "toolkit/Widget.h"

namespace toolkit {
namespace {

// Bounds of the widgets' corners after `toSpace`.
Bounds Collect(const engine::Transform& content, const engine::Matrix4x4& toSpace, const engine::Vector3& empty) {
  constexpr float inf = std::numeric_limits<float>::max();
  engine::Vector3 lo{inf, inf, inf}, hi{-inf, -inf, -inf};
  // Without this flag a tree with no enabled widget would return the starting extremes as its box.
  bool any = false;
  for (const Widget* w : content.Owner().GetComponentsInChildren<Widget>()) {
    if (!w->Enabled()) continue;
    for (const engine::Vector3& world : w->WorldCorners()) {
      // Corners are transformed before they are compared, because transforming a finished world
      // box would give too large a result under rotation.
      const engine::Vector3 p = toSpace.MultiplyPoint(world);
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
      any = true;
    }
  }
  if (!any) return {empty, {}};
  return Bounds::FromMinMax(lo, hi);
}

}  // namespace

Bounds WidgetBounds::CalculateAbsolute(const engine::Transform& root) {
  return Collect(root, engine::Matrix4x4::Identity(), root.Position());
}

Bounds WidgetBounds::CalculateRelative(const engine::Transform& relativeTo, const engine::Transform& content) {
  return Collect(content, relativeTo.WorldToLocal(), {});
}

engine::Vector2 ConstrainRectOffset(engine::Vector2 minRect, engine::Vector2 maxRect, engine::Vector2 minArea,
                                    engine::Vector2 maxArea) {
  auto axis = [](float lo, float hi, float areaLo, float areaHi) {
    const float contentSize = hi - lo, areaSize = areaHi - areaLo;
    // Content 3..13 in view 2..6 is 6 too long, so the view becomes -4..12. The end at 13 then
    // gives offset -1, and the moved content 2..12 covers the view.
    if (contentSize > areaSize) {
      const float diff = contentSize - areaSize;
      areaLo -= diff;
      areaHi += diff;
    }
    float offset = 0;
    if (lo < areaLo) offset += areaLo - lo;
    if (hi > areaHi) offset -= hi - areaHi;
    return offset;
  };
  return {axis(minRect.x, maxRect.x, minArea.x, maxArea.x), axis(minRect.y, maxRect.y, minArea.y, maxArea.y)};
}

}  // namespace toolkit
