#pragma once
// Drags `target` across the screen plane with the finger, optionally kept inside the clipping
// panel above it (pulled back with a spring or at once), and lets it glide on with momentum
// after the release. Sits on the touched object; input comes from the UI camera's reports.
#include "engine/Lifetime.h"
#include "engine/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "toolkit/RealTimeComponent.h"

namespace toolkit {
class Panel;
}

namespace app {

class MyDragObject : public toolkit::RealTimeComponent {
 public:
  enum class DragEffect { None = 0, Momentum = 1, MomentumAndSpring = 2 };

  engine::Handle<engine::SceneObject> target;
  engine::Vector3 scale{1, 1, 1};  // per axis of the target's own space
  float scrollWheelFactor = 0;
  bool restrictWithinPanel = false;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  float momentumAmount = 35;

  // ---- UI camera reports ----
  void OnPress(bool isPressed);
  void OnDrag(engine::Vector2 delta);
  void OnScroll(float delta);

  engine::Vector3 Momentum() const { return _momentum; }

  std::string_view TypeName() const override { return "MyDragObject"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void OnEnable() override { ResetRealTime(); }
  void LateUpdate() override;

 private:
  bool PanelClips() const;
  void StopTargetSpring();

  engine::Vector3 _planePoint;  // the drag plane faces the camera through this point
  engine::Vector3 _lastPos;
  engine::Handle<toolkit::Panel> _panel;
  bool _pressed = false;
  engine::Vector3 _momentum{0, 0, 0};
  float _scroll = 0;
};

}  // namespace app
