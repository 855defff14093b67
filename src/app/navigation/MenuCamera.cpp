/*
 * Copies a camera's horizontal position into Params, with a log line; both null checks come before
 * the write, so a value stored earlier stays when there is no camera.
 */
#include "app/navigation/MenuCamera.h"

#include "app/settings/Params.h"
#include "app/study/MyDraggableCamera.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

namespace app {

void StoreCameraPosX(const MyDraggableCamera* cam) {
  if (!cam) return;
  const auto* camera = cam->Owner().GetComponent<engine::Camera>();
  if (!camera) return;
  const float x = camera->GetTransform().LocalPosition().x;
  engine::Log::Info("* Store camera position: " + engine::FloatToString(x));
  Params::Put("CameraPosX", x);
}

}  // namespace app
