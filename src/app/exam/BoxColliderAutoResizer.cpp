/*
 * Recomputes the collider's size each frame, so it follows changes of the master object or the
 * screen without being told.
 */
#include "app/exam/BoxColliderAutoResizer.h"

#include "app/ui/MissingComponentError.h"
#include "engine/BoxCollider.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"

namespace app {

namespace {
constexpr float KEEP_AXIS = 0.001f;
}

void BoxColliderAutoResizer::Start() {
  targetCollider = GetComponent<engine::BoxCollider>();
  if (!targetCollider) throw MissingComponentError("Error: targetCollider must not be NULL");
}

void BoxColliderAutoResizer::Update() {
  if (!targetCollider) return;
  // On an 800 by 600 screen without a master, a relativeScale of {0.5, 0} gives width 400 and
  // keeps the height; the depth becomes 0.
  const engine::Vector2 base =
      masterObject ? masterObject->GetTransform().LocalScale().XY()
                   : engine::Vector2{static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
  const engine::Vector3 size = targetCollider->size;
  targetCollider->size = {relativeScale.x > KEEP_AXIS ? base.x * relativeScale.x : size.x,
                          relativeScale.y > KEEP_AXIS ? base.y * relativeScale.y : size.y, 0};
}

}  // namespace app
