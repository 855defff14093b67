#pragma once
// Moves its object towards `target` with the toolkit's spring step and stops within 0.1 % of
// the distance it had when it began. In world space its per-frame step can be limited
// (`speedStartLimit`, per axis) and the limit can rise towards the free spring speed over
// `increaseSpeedTimeSecs`: a flicked row then glides into place at the finger's speed instead
// of jumping. On arrival it snaps to the target, disables itself and reports (a report may begin
// the next spring at once).
#include <functional>
#include <string>

#include "engine/Lifetime.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "toolkit/RealTimeComponent.h"

namespace engine {
class SceneObject;
}

namespace app {

class MySpringPosition : public toolkit::RealTimeComponent {
 public:
  engine::Vector3 target{0, 0, 0};
  float strength = 10;
  bool worldSpace = false;
  bool ignoreTimeScale = false;
  engine::Handle<engine::SceneObject> eventReceiver;
  std::string callWhenFinished;  // method called by name on eventReceiver, with this spring
  std::function<void(MySpringPosition&)> onFinished;
  engine::Vector2 speedStartLimit{0, 0};  // (0, 0): no limit
  float increaseSpeedTimeSecs = 0;
  float mThreshold = 0;  // arrival distance; 0: measured on the next step

  // Takes or adds the spring of `object`, aims it at `pos` and enables it; the limit and the
  // callback are cleared, the arrival threshold is measured anew when it was idle.
  static MySpringPosition* Begin(engine::SceneObject* object, const engine::Vector3& pos, float strength);

  std::string_view TypeName() const override { return "MySpringPosition"; }

 protected:
  void OnEnable() override { ResetRealTime(); }
  void Update() override;

 private:
  engine::Vector3 Position() const;
  void SetPosition(const engine::Vector3& position);
};

}  // namespace app
