#pragma once
// Stretches its object horizontally by the screen's shape: x scale minScaleX at or below
// minScreenAspect (width / height), maxScaleX at or above maxScreenAspect, linear in between.
// Re-applies when a parameter changes and, checked every eighth frame, when the screen size does.
#include <string_view>

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
}

namespace app {

class TransformResizer : public engine::Component {
 public:
  static constexpr int SCREEN_CHECK_FRAMES = 7;

  engine::Handle<engine::SceneObject> target;  // only checked to be set
  float minScreenAspect = 1.3333334f;
  float maxScreenAspect = 1.6f;
  float minScaleX = 111;
  float maxScaleX = 222;
  int idleReinitFullScreenCounter = 0;
  engine::Vector2 savedResolution{0, 0};
  float easyHash = 0;

  void ApplyScaleX();

  std::string_view TypeName() const override { return "TransformResizer"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void Update() override;

 private:
  float Fingerprint() const;
};

}  // namespace app
