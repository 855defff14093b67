#pragma once
// Scales its object's local scale from `from` to `to`.
#include "engine/math/Vector3.h"
#include "toolkit/Tween.h"

namespace toolkit {

class TweenScale : public Tween {
 public:
  engine::Vector3 from{1, 1, 1};
  engine::Vector3 to{1, 1, 1};

  std::string_view TypeName() const override { return "TweenScale"; }
  // From the present local scale to `scale` over `durationSecs`; 0 or less applies it at once.
  static TweenScale* Begin(engine::SceneObject* object, float durationSecs, const engine::Vector3& scale);

 protected:
  void OnTweenUpdate(float factor, bool isFinished) override;
};

}  // namespace toolkit
