#pragma once
// One of the ten digit buttons of the parental gate: enters `digit` into its gate when clicked
// (OnButtonPressed, bound to the button's click in the template) and keeps its caption showing
// the digit. The gate itself reads typed digits and plays the button's press animation for them.
#include <string>

#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace canvas {
class CanvasText;
}

namespace app {

class ParentalGate;

class ParentalGateDigit : public engine::Component {
 public:
  std::string digit;                              // "0" to "9"
  engine::Handle<canvas::CanvasText> numberText;  // none: the first text on or below the button
  engine::Handle<ParentalGate> parentalGate;      // none: the gate on the button or above it

  void OnButtonPressed();
  // The button's press animation, for a digit typed on a keyboard.
  void PlayPressAnimation();

  std::string_view TypeName() const override { return "ParentalGateDigit"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace app
