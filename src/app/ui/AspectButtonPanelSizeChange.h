#pragma once
// Insets a canvas panel from the left and right by the screen's shape: xShift_iPad on a 4:3
// canvas, xShift_S8 on a 2.1:1 canvas and wider, linear in between. Re-applies when the canvas
// is resized (through the OnRectTransformResizeEvent on the canvas, added when missing) and
// when the shift changes.
#include <string_view>

#include "engine/Event.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace canvas {
class Canvas;
class RectTransform;
}  // namespace canvas

namespace app {

class OnRectTransformResizeEvent;

class AspectButtonPanelSizeChange : public engine::Component {
 public:
  static constexpr float AspectFactor_iPad = 4.0f / 3.0f;
  static constexpr float AspectFactor_GS8 = 2.1f;

  float xShift_iPad = 340;
  float xShift_S8 = 340;
  float savedxShift = 0;
  engine::Handle<canvas::Canvas> canvas;
  engine::Handle<canvas::RectTransform> rt;

  void ApplyScalePos();
  // The inset for the canvas's present shape.
  float Shift() const;

  std::string_view TypeName() const override { return "AspectButtonPanelSizeChange"; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Handle<OnRectTransformResizeEvent> _resizeEvent;
  engine::Subscription _subscription;  // ends with this component
};

}  // namespace app
