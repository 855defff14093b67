#include "app/ui/OnRectTransformResizeEvent.h"

#include "canvas/RectTransform.h"
#include "engine/SceneObject.h"

namespace app {

void OnRectTransformResizeEvent::Awake() {
  _rect = &canvas::GetOrAddRect(Owner());
  engine::Handle<OnRectTransformResizeEvent> self(this);
  _listenerId = _rect->onResize.AddListener([self] {
    if (self) self->onRectTransformResize.Invoke();
  });
}

void OnRectTransformResizeEvent::OnDestroy() {
  if (_rect) _rect->onResize.RemoveListener(_listenerId);
}

}  // namespace app
