#pragma once
// Bounds of the widgets under a transform: in world space (what a camera must keep in view) or
// in the local space of another transform (what a panel must keep inside its clip rectangle).
#include "engine/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace toolkit {

struct Bounds {
  engine::Vector3 center;
  engine::Vector3 extents;  // half the size
  engine::Vector3 Min() const { return center - extents; }
  engine::Vector3 Max() const { return center + extents; }
  engine::Vector3 Size() const { return extents * 2; }
  static Bounds FromMinMax(const engine::Vector3& min, const engine::Vector3& max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
  }
};

class WidgetBounds {
 public:
  // Every active, enabled widget under `root` (itself included). Without widgets: zero size
  // at the root's world position.
  static Bounds CalculateAbsolute(const engine::Transform& root);
  // The same widgets in the local space of `relativeTo`; zero size at its origin without any.
  static Bounds CalculateRelative(const engine::Transform& relativeTo, const engine::Transform& content);
};

// The offset that moves a content rectangle into a view rectangle: content smaller than the
// view ends up inside it, content larger than the view ends up covering it (the view is widened
// to the content's size on both sides first). Apply it to the content, or its negative to the
// view.
engine::Vector2 ConstrainRectOffset(engine::Vector2 minRect, engine::Vector2 maxRect, engine::Vector2 minArea,
                                    engine::Vector2 maxArea);

}  // namespace toolkit
