/*
 * Deactivates the owner in Awake unless EnableAutoDisable is off.
 */
#include "app/ui/AutoDisableObjectOnCreate.h"

#include "engine/SceneObject.h"

namespace app {

void AutoDisableObjectOnCreate::Awake() {
  if (EnableAutoDisable) Owner().SetActive(false);
}

}  // namespace app
