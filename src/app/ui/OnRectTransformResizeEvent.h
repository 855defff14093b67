#pragma once
// Raises onRectTransformResize whenever the rect transform of its object changes size (the
// canvas reports it after its layout pass).
#include <string_view>

#include "engine/Event.h"
#include "canvas/Event.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace canvas {
class RectTransform;
}

namespace app {

class OnRectTransformResizeEvent : public engine::Component {
 public:
  canvas::Event<> onRectTransformResize;

  std::string_view TypeName() const override { return "OnRectTransformResizeEvent"; }

 protected:
  void Awake() override;

 private:
  engine::Handle<canvas::RectTransform> _rect;
  engine::Subscription _subscription;  // ends with this component
};

}  // namespace app
