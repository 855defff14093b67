#include "app/navigation/MenuCamera.h"

#include "app/settings/Params.h"
#include "app/study/MyDraggableCamera.h"
#include "engine/Camera.h"
#include "engine/SceneObject.h"

namespace app {

void StoreCameraPosX(const MyDraggableCamera* cam) {
  if (!cam) return;
  const auto* camera = cam->Owner().GetComponent<engine::Camera>();
  if (camera) Params::Put("CameraPosX", camera->GetTransform().LocalPosition().x);
}

}  // namespace app
