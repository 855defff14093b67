#pragma once
// An orthographic camera: it looks along +z from its position (rotation and scale of the camera
// object are ignored), shows `orthographicSize` world units above and below its centre, and draws
// the renderables whose object layer is in its culling mask, into its viewport rectangle of the
// screen or of an offscreen target. Cameras draw in ascending depth.
#include <memory>

#include "engine/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

class Texture;

struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};
};

class Camera : public Component {
 public:
  enum class ClearFlags { SolidColor, Nothing };

  float orthographicSize = 5;
  float depth = 0;
  Rect rect{0, 0, 1, 1};  // normalised viewport rectangle (origin bottom left)
  unsigned cullingMask = ~0u;
  ClearFlags clearFlags = ClearFlags::SolidColor;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  std::shared_ptr<Texture> targetTexture;  // offscreen target; null: the screen

  std::string_view TypeName() const override { return "Camera"; }

  // Size of what the camera draws into: the screen or its target texture.
  Vector2 TargetSizePx() const;
  Rect PixelRect() const;  // viewport in target pixels (origin bottom left)
  float Aspect() const;
  // Screen pixels (origin bottom left; z ignored) to world point at the camera's z + `z`.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Ray ScreenPointToRay(Vector2 screen) const;

  // The first enabled camera tagged "MainCamera", else nullptr.
  static Camera* Main();
};

}  // namespace engine
