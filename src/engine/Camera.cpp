/*
 * Converts between world units and target pixels for an orthographic camera. TargetSizePx feeds
 * PixelRect, which feeds Aspect and the point conversions, so a change of screen or target size
 * shows at the next call. Both directions pass through a -1..1 range centred on the camera
 * position and scaled by the half extents.
 */
#include "engine/Camera.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Texture.h"

namespace engine {

Vector2 Camera::TargetSizePx() const {
  if (targetTexture) return {static_cast<float>(targetTexture->Width()), static_cast<float>(targetTexture->Height())};
  return GetEngine().ScreenSizePx();
}

Rect Camera::PixelRect() const {
  const Vector2 t = TargetSizePx();
  return {rect.x * t.x, rect.y * t.y, rect.width * t.x, rect.height * t.y};
}

float Camera::Aspect() const {
  const Rect r = PixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 p = world - GetTransform().Position();
  const Rect r = PixelRect();
  const float halfH = orthographicSize;
  const float halfW = orthographicSize * Aspect();
  // With orthographicSize 5 and a full 1280x720 viewport, a point 5 units above the centre gives
  // (5 / 5 + 1) * 0.5 * 720 = 720, the top edge.
  return {r.x + (p.x / halfW + 1) * 0.5f * r.width, r.y + (p.y / halfH + 1) * 0.5f * r.height, p.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Rect r = PixelRect();
  const float halfH = orthographicSize;
  const float halfW = orthographicSize * Aspect();
  // An empty viewport maps to the camera's own x and y instead of dividing by zero.
  const float nx = r.width > 0 ? (screen.x - r.x) / r.width * 2 - 1 : 0;
  const float ny = r.height > 0 ? (screen.y - r.y) / r.height * 2 - 1 : 0;
  return GetTransform().Position() + Vector3{nx * halfW, ny * halfH, screen.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const Rect r = PixelRect();
  return ScreenToWorldPoint({r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z});
}

Ray Camera::ScreenPointToRay(Vector2 screen) const { return {ScreenToWorldPoint({screen.x, screen.y, 0}), {0, 0, 1}}; }

Camera* Camera::Main() {
  for (Camera* c : Engine::Current().Cameras())
    if (c->Owner().Tag() == "MainCamera") return c;
  return nullptr;
}

}  // namespace engine
