/*
 * Recomputes the target's x scale only on frames where the screen size differs from the one last
 * handled.
 */
#include "app/ui/ScrollerFrameResize.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Text.h"

namespace app {

void ScrollerFrameResize::LateUpdate() {
  margineX = std::clamp(margineX, 0.0f, 1.0f);
  const engine::Vector2 screen{static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
  if (screen == savedScreenSize) return;
  savedScreenSize = screen;
  if (!target) return;
  auto& transform = target->GetTransform();
  engine::Vector3 scale = transform.LocalScale();
  // A margin of 0.1 on a screen 1000 pixels wide gives 800; y and z keep their values.
  scale.x = (1 - 2 * margineX) * screen.x;
  transform.SetLocalScale(scale);
  engine::Log::Info("Reize:" + engine::FloatToString(scale.x));
}

}  // namespace app
