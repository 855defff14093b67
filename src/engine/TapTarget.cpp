/*
 * Finds the pixel at which a tap hits an object: the object's own TapTarget decides if it has one,
 * otherwise its collider's face is projected through the camera and clipped to the screen.
 */
#include "engine/TapTarget.h"

#include <algorithm>
#include <limits>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace engine {
namespace {

// The camera drawn last among those that show `layer` (an overlay's camera above the scene's).
const Camera* CameraFor(Engine& engine, int layer) {
  // With equal depth the later camera in the list wins, because of the >=.
  const Camera* best = nullptr;
  for (const Camera* camera : engine.Cameras())
    if ((camera->cullingMask & (1u << layer)) && (!best || camera->depth >= best->depth)) best = camera;
  return best;
}

}  // namespace

std::optional<Vector2> TapPointOf(Engine& engine, const SceneObject& object) {
  if (const auto* target = object.GetComponent<TapTarget>()) return target->TapPointPx();
  const Camera* camera = CameraFor(engine, object.Layer());
  if (!camera) return std::nullopt;
  const auto* collider = object.GetComponent<BoxCollider>();
  // Without a collider all four corners fall on the object's own origin.
  const Vector3 c = collider ? collider->center : Vector3{0, 0, 0};
  const Vector3 h = collider ? collider->size * 0.5f : Vector3{0, 0, 0};
  const Vector2 screenPx = engine.ScreenSizePx();
  constexpr float FAR = std::numeric_limits<float>::max();
  // Starts inside out, so the first corner sets both bounds.
  Vector2 low{FAR, FAR}, high{-FAR, -FAR};
  for (const float dx : {-h.x, h.x})
    for (const float dy : {-h.y, h.y}) {
      const Vector3 p = camera->WorldToScreenPoint(object.GetTransform().TransformPoint({c.x + dx, c.y + dy, c.z}));
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
  // On a screen 800 wide, a span from -40 to 100 becomes 0 to 100 and is tapped at 50. A span from
  // -90 to -40 becomes 0 to -40, and that inversion means off screen.
  low = {std::max(low.x, 0.0f), std::max(low.y, 0.0f)};
  high = {std::min(high.x, screenPx.x), std::min(high.y, screenPx.y)};
  if (low.x > high.x || low.y > high.y) return std::nullopt;
  return (low + high) * 0.5f;
}

}  // namespace engine
