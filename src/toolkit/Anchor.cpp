/*
 * Each update works out a world-space rectangle, from the container's corners or else from the
 * camera's view, and places the object at the point of it that the side names. The container wins
 * over the camera; with neither, the object stays where it is. Only x and y are changed, so the
 * object keeps its depth.
 */
#include "toolkit/Anchor.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace toolkit {
namespace {

// The side as a fraction of the rectangle from its bottom-left corner.
engine::Vector2 SideFraction(Anchor::Side side) {
  switch (side) {
    case Anchor::Side::BottomLeft: return {0, 0};
    case Anchor::Side::Left: return {0, 0.5f};
    case Anchor::Side::TopLeft: return {0, 1};
    case Anchor::Side::Top: return {0.5f, 1};
    case Anchor::Side::TopRight: return {1, 1};
    case Anchor::Side::Right: return {1, 0.5f};
    case Anchor::Side::BottomRight: return {1, 0};
    case Anchor::Side::Bottom: return {0.5f, 0};
    case Anchor::Side::Center: return {0.5f, 0.5f};
  }
  return {0.5f, 0.5f};
}

}  // namespace

engine::Camera* Anchor::FindCamera() const {
  if (engine::Camera* c = uiCamera.Get()) return c;
  // The mask holds one bit per layer: an object on layer 5 needs a camera with bit 32 set.
  const unsigned layerBit = 1u << Owner().Layer();
  for (engine::Camera* c : GetEngine().Cameras())
    if (c->cullingMask & layerBit) return c;
  return nullptr;
}

void Anchor::Apply() {
  engine::Vector2 lo, hi;
  if (const Widget* w = container.Get()) {
    const auto corners = w->WorldCorners();
    // Starts from one corner and widens over the rest, so a rotated container gives its upright
    // bounding rectangle.
    lo = hi = corners[0].XY();
    for (const engine::Vector3& c : corners) {
      lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
      hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
  } else if (const engine::Camera* camera = FindCamera()) {
    lo = camera->ViewportToWorldPoint({0, 0, 0}).XY();
    hi = camera->ViewportToWorldPoint({1, 1, 0}).XY();
  } else {
    return;
  }
  const engine::Vector2 size = hi - lo;
  const engine::Vector2 f = SideFraction(side);
  // Fractions are added before scaling, pixelOffset after it: 200 wide from x 0, side Right and
  // relativeOffset.x -0.1 give 200 * 0.9 = 180.
  const engine::Vector2 p = lo + engine::Vector2::Scale(size, f + relativeOffset) + pixelOffset;
  engine::Transform& t = GetTransform();
  const engine::Vector3 current = t.Position();
  // Only a real move touches the transform, so that widgets below keep their cached geometry.
  if (std::abs(current.x - p.x) > 1e-4f || std::abs(current.y - p.y) > 1e-4f) t.SetPosition({p.x, p.y, current.z});
}

}  // namespace toolkit
