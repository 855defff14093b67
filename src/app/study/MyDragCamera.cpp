/*
 * Passes press, drag and scroll messages on to a MyDraggableCamera, which Awake finds once. The
 * reports do nothing while this component is inactive or no camera was found.
 */
#include "app/study/MyDragCamera.h"

#include "engine/SceneObject.h"

namespace app {

void MyDragCamera::Awake() {
  // A camera set beforehand wins over target, which then stays set. The parents are searched just
  // when neither was given.
  if (target && !draggableCamera) {
    auto* camera = target->GetComponent<MyDraggableCamera>();
    draggableCamera = camera ? camera : target->AddComponent<MyDraggableCamera>();
    target.Reset();
  }
  if (!draggableCamera && !target) draggableCamera = Owner().GetComponentInParent<MyDraggableCamera>();
}

void MyDragCamera::OnPress(bool isPressed) {
  if (IsActiveAndEnabled() && draggableCamera) draggableCamera->Press(isPressed);
}

void MyDragCamera::OnDrag(engine::Vector2 delta) {
  if (IsActiveAndEnabled() && draggableCamera) draggableCamera->Drag(delta);
}

void MyDragCamera::OnScroll(float delta) {
  if (IsActiveAndEnabled() && draggableCamera) draggableCamera->Scroll(delta);
}

const engine::MessageTable* MyDragCamera::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&MyDragCamera::OnPress>("OnPress"),
      engine::Handler<&MyDragCamera::OnDrag>("OnDrag"),
      engine::Handler<&MyDragCamera::OnScroll>("OnScroll"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

}  // namespace app
