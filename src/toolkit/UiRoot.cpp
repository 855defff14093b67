#include "toolkit/UiRoot.h"

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"

namespace toolkit {

float UiRoot::PixelSizeAdjustment() const {
  const int height = engine::Screen::Height();
  return height > 0 ? static_cast<float>(manualHeight) / static_cast<float>(height) : 1.0f;
}

UiRoot* UiRoot::Find(const engine::SceneObject* object) { return object ? object->GetComponentInParent<UiRoot>() : nullptr; }

float UiRoot::GetPixelSizeAdjustment(const engine::SceneObject* object) {
  const UiRoot* root = Find(object);
  return root ? root->PixelSizeAdjustment() : 1.0f;
}

void UiRoot::Apply() {
  _appliedHeight = manualHeight;
  if (GetTransform().LocalScale() != engine::Vector3::One()) GetTransform().SetLocalScale(engine::Vector3::One());
  for (engine::Camera* camera : Owner().GetComponentsInChildren<engine::Camera>(true))
    camera->orthographicSize = OrthographicSize();
}

void UiRoot::Update() {
  if (manualHeight != _appliedHeight || GetTransform().LocalScale() != engine::Vector3::One()) Apply();
}

}  // namespace toolkit
