#pragma once
// The study camera's spring: the toolkit's spring whose per-frame step in world space can be
// limited (`speedStartLimit`, per axis), the limit rising towards the free spring speed over
// `increaseSpeedTimeSecs`: a flicked row then glides into place at the finger's speed instead
// of jumping.
#include "engine/math/Vector2.h"
#include "toolkit/SpringPosition.h"

namespace app {

class MySpringPosition : public toolkit::SpringPosition {
 public:
  engine::Vector2 speedStartLimit{0, 0};  // (0, 0): no limit
  float increaseSpeedTimeSecs = 0;

  // Takes or adds the spring of `object` and aims it at `pos`; the limit and the callback are
  // cleared, the arrival threshold is measured anew when it was idle.
  static MySpringPosition* Begin(engine::SceneObject* object, const engine::Vector3& pos, float strength) {
    return SpringPosition::Begin<MySpringPosition>(object, pos, strength);
  }

  std::string_view TypeName() const override { return "MySpringPosition"; }

 protected:
  void Aim(const engine::Vector3& position, float newStrength) override;
  engine::Vector3 Step(const engine::Vector3& position, float dt) override;

 private:
  friend class toolkit::SpringPosition;  // Begin<MySpringPosition> aims it
};

}  // namespace app
