#pragma once
// Confines the camera on its object to the screen rectangle between two marker objects seen
// through a source camera, sizes its view to that rectangle, and gives the drag camera on the
// same object the matching horizontal drag scale.
#include <string_view>

#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine
namespace toolkit {
class UiRoot;
}

namespace app {

class MyDraggableCamera;

class MyViewPort : public engine::Component {
 public:
  engine::Handle<engine::Camera> sourceCamera;  // none: the main camera
  engine::Handle<engine::SceneObject> topLeft;
  engine::Handle<engine::SceneObject> bottomRight;
  float fullSize = 1;
  bool fixedSize = false;
  engine::Handle<MyDraggableCamera> dragCam;  // found on the same object when not set
  engine::Handle<toolkit::UiRoot> mRoot;      // the root above, found at creation
  engine::Handle<engine::Camera> mCam;        // the camera on the same object

  std::string_view TypeName() const override { return "MyViewPort"; }

 protected:
  void Awake() override;
  void LateUpdate() override;
};

}  // namespace app
