#pragma once
// Makes its toggles exclusive: when one turns on, the others of the group turn off (each raising
// its own event). Toggles join by pointing their `group` here.
#include "engine/Component.h"

namespace canvas {

class Toggle;

class ToggleGroup : public engine::Component {
 public:
  bool allowSwitchOff = false;  // a click on the toggle that is on may turn it off

  std::string_view TypeName() const override { return "ToggleGroup"; }

  // Called by a toggle of the group that turned on; the others raise their events only when
  // `notify` (a toggle set without notify turns them off silently).
  void NotifyOn(Toggle& toggle, bool notify);
};

}  // namespace canvas
