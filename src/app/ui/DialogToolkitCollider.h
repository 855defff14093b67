#pragma once
// Keeps touches away from the toolkit screens underneath while any dialog is open: each opening
// dialog counts itself in with EnaDisable(true) and out with EnaDisable(false), and the collider
// camera (a full-screen tap area on a higher UI camera) is active exactly while the count is
// above 0. The first instance created serves until it is destroyed with its scene; the dialogs
// it counted go with that scene, so its count ends with it.
#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace app {

class DialogToolkitCollider : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> colliderCamera;

  // True when there is no instance or its collider camera is inactive.
  static bool IsToolkitEnabled();
  // Counts a dialog opening (true) or closing (false). Without an instance it logs the error and
  // does nothing.
  static void EnaDisable(bool enable);
  static float PopUpCount() { return popUpCount; }
  static DialogToolkitCollider* Instance() { return instance.Get(); }
  static void ResetForTests();

  std::string_view TypeName() const override { return "DialogToolkitCollider"; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static engine::Handle<DialogToolkitCollider> instance;
  static float popUpCount;
};

}  // namespace app
