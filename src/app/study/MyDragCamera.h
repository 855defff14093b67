#pragma once
// Sits on a touchable object (a menu tile, a study card's tap area) and forwards the UI camera's
// press, drag and scroll reports on it to a MyDraggableCamera: the one on `target` (added there
// when missing), the one set in `draggableCamera`, or else the first one among its parents.
#include "app/study/MyDraggableCamera.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/math/Vector2.h"

namespace app {

class MyDragCamera : public engine::Component {
 public:
  engine::Handle<MyDraggableCamera> draggableCamera;
  engine::Handle<engine::SceneObject> target;  // cleared once resolved

  // ---- UI camera reports ----
  void OnPress(bool isPressed);
  void OnDrag(engine::Vector2 delta);
  void OnScroll(float delta);

  std::string_view TypeName() const override { return "MyDragCamera"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void Awake() override;
};

}  // namespace app
