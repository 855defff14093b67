/*
 * Turns the owner off when the subclass's rule fails; never turns it on.
 */
#include "app/localization/ShowHideOnStart.h"

#include "engine/SceneObject.h"

namespace app {

void ShowHideOnStart::Start() {
  if (!KeepsObject()) Owner().SetActive(false);
}

}  // namespace app
