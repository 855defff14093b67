#include "app/ui/RelativeScale.h"

#include "engine/SceneObject.h"

namespace app {

void RelativeScale::Start() { _master = masterObject; }

void RelativeScale::Update() {
  if (!_master) {
    // Looked up again; takes effect in the next frame.
    _master = masterObject;
    return;
  }
  GetTransform().SetLocalScale(_master->GetTransform().LocalScale() * (relativeScale / 100));
}

}  // namespace app
