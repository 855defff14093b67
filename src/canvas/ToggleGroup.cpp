/*
 * Turns off the group's other toggles through their own setters; turning off never calls back into
 * NotifyOn, so this does not recurse.
 */
#include "canvas/ToggleGroup.h"

#include "canvas/Toggle.h"
#include "engine/Engine.h"

namespace canvas {

void ToggleGroup::NotifyOn(Toggle& toggle, bool notify) {
  for (Toggle* other : GetEngine().FindObjectsOfType<Toggle>(true))
    if (other != &toggle && other->group == this && other->IsOn()) {
      if (notify)
        other->SetIsOn(false);
      else
        other->SetIsOnWithoutNotify(false);
    }
}

}  // namespace canvas
