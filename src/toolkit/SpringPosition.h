#pragma once
// Moves its object towards a target position with the spring step (see SpringMath.h), in local
// or world space, on scaled or real time, and stops once within 0.1 % of the distance it had
// when it began: it then snaps to the target, reports and disables itself.
#include <functional>
#include <string>

#include "engine/Lifetime.h"
#include "engine/math/Vector3.h"
#include "toolkit/RealTimeComponent.h"

namespace engine {
class SceneObject;
}

namespace toolkit {

class SpringPosition : public RealTimeComponent {
 public:
  engine::Vector3 target{0, 0, 0};
  float strength = 10;
  bool worldSpace = false;
  bool ignoreTimeScale = false;
  // Called on arrival; also the method `callWhenFinished` on `eventReceiver` (by name, with
  // this spring as argument).
  std::function<void(SpringPosition&)> onFinished;
  engine::Handle<engine::SceneObject> eventReceiver;
  std::string callWhenFinished;

  std::string_view TypeName() const override { return "SpringPosition"; }

  // Takes or adds the spring of `object`, aims it at `position` with `strength`, clears the
  // finished callback and enables it (re-measuring the arrival threshold if it was idle).
  static SpringPosition* Begin(engine::SceneObject* object, const engine::Vector3& position, float strength);

  float Threshold() const { return _threshold; }

 protected:
  void Update() override;

 private:
  engine::Vector3 CurrentPosition() const;
  void SetCurrentPosition(const engine::Vector3& p);
  float _threshold = 0;
};

}  // namespace toolkit
