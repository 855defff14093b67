#pragma once
// Moves its object's local position from `from` to `to`.
#include "engine/math/Vector3.h"
#include "toolkit/Tween.h"

namespace toolkit {

class TweenPosition : public Tween {
 public:
  engine::Vector3 from;
  engine::Vector3 to;

  std::string_view TypeName() const override { return "TweenPosition"; }
  // From the present local position to `position` over `durationSecs`; 0 or less jumps.
  static TweenPosition* Begin(engine::SceneObject* object, float durationSecs, const engine::Vector3& position);

 protected:
  void OnTweenUpdate(float factor, bool isFinished) override;
};

}  // namespace toolkit
