#pragma once
// Moves its object towards a target position with the spring step (see SpringMath.h), in local
// or world space, on scaled or real time, and stops once within 0.1 % of the distance it had
// when it began: it then snaps to the target, disables itself and reports (a report may begin
// the next spring at once). Subclasses may shape each step (Step) and what a new aim clears (Aim).
#include <functional>
#include <string>

#include "engine/Lifetime.h"
#include "engine/SceneObject.h"
#include "engine/math/Vector3.h"
#include "toolkit/RealTimeComponent.h"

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

  // Takes or adds the spring (of type T) of `object`, aims it at `position` with `strength`,
  // clears the finished callback and enables it (re-measuring the arrival threshold if it was
  // idle).
  template <class T = SpringPosition>
  static T* Begin(engine::SceneObject* object, const engine::Vector3& position, float strength) {
    T* spring = object->GetComponent<T>();
    if (!spring) spring = object->AddComponent<T>();
    spring->Aim(position, strength);
    return spring;
  }

  // The arrival distance: 0.1 % of the distance at the start of the way (0 until measured).
  float Threshold() const { return _threshold; }

 protected:
  void Update() override;
  // Sets the new target; subclasses that override it call this one.
  virtual void Aim(const engine::Vector3& position, float newStrength);
  // The position after a step of `dt` seconds from `position`.
  virtual engine::Vector3 Step(const engine::Vector3& position, float dt);

 private:
  engine::Vector3 CurrentPosition() const;
  void SetCurrentPosition(const engine::Vector3& p);
  float _threshold = 0;
};

}  // namespace toolkit
