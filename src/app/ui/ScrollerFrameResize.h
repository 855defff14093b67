#pragma once
// Stretches a target horizontally to the screen width less a margin on each side
// (margineX, a fraction of the width), whenever the screen size changes.
#include <string_view>

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
}

namespace app {

class ScrollerFrameResize : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> target;
  float margineX = 0;  // held within 0 and 1
  engine::Vector2 savedScreenSize{0, 0};

  std::string_view TypeName() const override { return "ScrollerFrameResize"; }

 protected:
  void LateUpdate() override;
};

}  // namespace app
