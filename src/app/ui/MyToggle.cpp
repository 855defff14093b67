/*
 * Mirrors a toggle's state onto a pair of objects.
 */
#include "app/ui/MyToggle.h"

#include "engine/SceneObject.h"

namespace app {

void MyToggle::Awake() { toggle = GetComponent<canvas::Toggle>(); }

void MyToggle::Start() {
  if (!toggle) return;
  // The listener hears changes only, so the present state is applied by hand first.
  Show(toggle->IsOn());
  toggle->onValueChanged.AddListener([this](bool on) { Show(on); });
  isInitialized = true;
}

void MyToggle::Show(bool on) {
  if (isOnObject) isOnObject->SetActive(on);
  if (isOffObject) isOffObject->SetActive(!on);
}

}  // namespace app
