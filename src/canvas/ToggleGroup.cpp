#include "canvas/ToggleGroup.h"

#include "canvas/Toggle.h"
#include "engine/Engine.h"

namespace canvas {

void ToggleGroup::NotifyOn(Toggle& toggle) {
  for (Toggle* other : GetEngine().FindObjectsOfType<Toggle>(true))
    if (other != &toggle && other->group == this && other->IsOn()) other->SetIsOn(false);
}

}  // namespace canvas
