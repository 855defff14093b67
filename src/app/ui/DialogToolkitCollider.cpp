/*
 * Dialogs reach the one serving instance through static calls, and the open count is static as
 * well. EnaDisable changes the count and switches the camera, whose active state is what
 * IsToolkitEnabled reads.
 */
#include "app/ui/DialogToolkitCollider.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace app {

engine::Handle<DialogToolkitCollider> DialogToolkitCollider::instance;
float DialogToolkitCollider::popUpCount = 0;

void DialogToolkitCollider::Awake() {
  if (!instance) instance = this;
}

void DialogToolkitCollider::OnDestroy() {
  // A duplicate instance leaves the count alone when it goes.
  if (instance.Get() == this) popUpCount = 0;
}

bool DialogToolkitCollider::IsToolkitEnabled() {
  const DialogToolkitCollider* self = instance.Get();
  if (!self) return true;
  const engine::SceneObject* camera = self->colliderCamera.Get();
  return !camera || !camera->ActiveSelf();
}

void DialogToolkitCollider::EnaDisable(bool enable) {
  DialogToolkitCollider* self = instance.Get();
  if (!self) {
    engine::Log::Error("DialogToolkitCollider.instance == null");
    return;
  }
  engine::SceneObject* camera = self->colliderCamera.Get();
  if (enable) {
    popUpCount += 1;
    if (camera) camera->SetActive(true);
    return;
  }
  popUpCount -= 1;
  if (popUpCount <= 0) {
    // Without this, a surplus close would leave -1; two openings would then count as 1, and the
    // first close would uncover the toolkit too early.
    popUpCount = 0;
    if (camera) camera->SetActive(false);
  }
}

void DialogToolkitCollider::ResetForTests() {
  instance = nullptr;
  popUpCount = 0;
}

}  // namespace app
