/*
 * Passes on the resize event of its object's rect transform, which is added if the object has
 * none.
 */
#include "app/ui/OnRectTransformResizeEvent.h"

#include "canvas/RectTransform.h"
#include "engine/SceneObject.h"

namespace app {

void OnRectTransformResizeEvent::Awake() {
  _rect = &canvas::GetOrAddRect(Owner());
  // The callback holds a handle instead of `this`, so it does nothing once the component is gone.
  engine::Handle<OnRectTransformResizeEvent> self(this);
  _subscription = _rect->onResize.Subscribe([self] {
    if (self) self->onRectTransformResize.Invoke();
  });
}


}  // namespace app
