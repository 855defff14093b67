/*
 * Flips the camera's upward y: in a 600-pixel-high target, 100 becomes 500.
 */
#include "engine/Renderable.h"

#include "engine/Camera.h"

namespace engine {

Vector2 RenderContext::WorldToPixel(const Vector3& world) const {
  const Vector3 s = camera.WorldToScreenPoint(world);
  return {s.x, targetSizePx.y - s.y};
}

}  // namespace engine
