/*
 * Derives the camera size from the screen size and the design fields; Update compares it with the
 * size last applied and calls Apply when it or the root's scale is off.
 */
#include "toolkit/UiRoot.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"

namespace toolkit {

float UiRoot::PixelSizeAdjustment() const {
  const int height = engine::Screen::Height();
  if (height <= 0) return 1.0f;
  const float byHeight = static_cast<float>(manualHeight) / static_cast<float>(height);
  const int width = engine::Screen::Width();
  if (minimumWidth <= 0 || width <= 0) return byHeight;
  // The larger ratio wins so that both minimums fit: 1080 by 1080 units on a 1080 x 1920 screen
  // give 0.5625 by height and 1 by width, so 1 is used and OrthographicSize() is 960.
  return std::max(byHeight, static_cast<float>(minimumWidth) / static_cast<float>(width));
}

float UiRoot::OrthographicSize() const {
  const int height = engine::Screen::Height();
  // Without a minimum width the screen height would cancel out, so it is not needed.
  if (height <= 0 || minimumWidth <= 0) return static_cast<float>(manualHeight) * 0.5f;
  return static_cast<float>(height) * PixelSizeAdjustment() * 0.5f;
}

UiRoot* UiRoot::Find(const engine::SceneObject* object) { return object ? object->GetComponentInParent<UiRoot>() : nullptr; }

float UiRoot::GetPixelSizeAdjustment(const engine::SceneObject* object) {
  const UiRoot* root = Find(object);
  return root ? root->PixelSizeAdjustment() : 1.0f;
}

void UiRoot::Apply() {
  _appliedSize = OrthographicSize();
  if (GetTransform().LocalScale() != engine::Vector3::One()) GetTransform().SetLocalScale(engine::Vector3::One());
  for (engine::Camera* camera : Owner().GetComponentsInChildren<engine::Camera>(true))
    camera->orthographicSize = OrthographicSize();
}

void UiRoot::Update() {
  if (OrthographicSize() != _appliedSize || GetTransform().LocalScale() != engine::Vector3::One()) Apply();
}

}  // namespace toolkit
