#pragma once
// Where a tap reaches an object on screen, for tools that press things by name (the headless
// script runner, the browser tests). A component whose layer places its object on screen by its own rules (a
// canvas rectangle) implements it; objects without one are tapped at their BoxCollider's centre
// through the camera drawn last among those that show their layer.
#include <optional>

#include "engine/math/Vector2.h"

namespace engine {

class Engine;
class SceneObject;

class TapTarget {
 public:
  virtual ~TapTarget() = default;
  // The screen point (pixels, origin bottom-left) at which a touch lands on this object now;
  // nothing when the object has no place on screen (e.g. not under the surface that shows it).
  virtual std::optional<Vector2> TapPointPx() const = 0;
};

// The screen point (pixels, origin bottom-left) at which a touch lands on `object` now: its
// TapTarget's, else the middle of the part of its tap area (or of its own point) that is on
// screen. Nothing when it is not on screen.
std::optional<Vector2> TapPointOf(Engine& engine, const SceneObject& object);

}  // namespace engine
