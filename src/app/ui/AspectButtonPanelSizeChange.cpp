/*
 * Start finds the rect and the parent canvas and subscribes to canvas resizes. A resize, or a
 * LateUpdate that sees Shift() differ from savedxShift, leads to ApplyScalePos, which writes the
 * new inset to the rect's left and right offsets. savedxShift is the last inset computed for
 * applying.
 */
#include "app/ui/AspectButtonPanelSizeChange.h"

#include <algorithm>

#include "app/ui/OnRectTransformResizeEvent.h"
#include "canvas/Canvas.h"
#include "canvas/RectTransform.h"
#include "engine/SceneObject.h"

namespace app {

void AspectButtonPanelSizeChange::Start() {
  savedxShift = 0;
  rt = &canvas::GetOrAddRect(Owner());
  canvas = Owner().GetComponentInParent<canvas::Canvas>();
  if (canvas) {
    engine::SceneObject& canvasObject = canvas->Owner();
    auto* resizeEvent = canvasObject.GetComponent<OnRectTransformResizeEvent>();
    if (!resizeEvent) resizeEvent = canvasObject.AddComponent<OnRectTransformResizeEvent>();
    _resizeEvent = resizeEvent;
    engine::Handle<AspectButtonPanelSizeChange> self(this);
    _subscription = resizeEvent->onRectTransformResize.Subscribe([self] {
      if (self) self->ApplyScalePos();
    });
  }
  ApplyScalePos();
}


float AspectButtonPanelSizeChange::Shift() const {
  if (!canvas) return xShift_iPad;
  const engine::Vector2 size = canvas->SizeUnits();
  if (size.y <= 0) return xShift_iPad;
  // With xShift_iPad 100 and xShift_S8 200, a canvas of shape 1.7 gives t = 0.367 / 0.767 = 0.48,
  // so the shift is about 148.
  const float t = std::clamp((size.x / size.y - AspectFactor_iPad) / (AspectFactor_GS8 - AspectFactor_iPad), 0.0f, 1.0f);
  return xShift_iPad + (xShift_S8 - xShift_iPad) * t;
}

void AspectButtonPanelSizeChange::ApplyScalePos() {
  savedxShift = Shift();
  if (!rt) return;
  rt->SetOffsetMin({savedxShift, rt->OffsetMin().y});
  rt->SetOffsetMax({-savedxShift, rt->OffsetMax().y});
}

void AspectButtonPanelSizeChange::LateUpdate() {
  if (Shift() != savedxShift) ApplyScalePos();
}

}  // namespace app
