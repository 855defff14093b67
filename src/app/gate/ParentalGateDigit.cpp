/*
 * Links one keypad button to its gate: a click passes the digit to OnDigitEntered, and the gate
 * calls back PlayPressAnimation for typed digits.
 */
#include "app/gate/ParentalGateDigit.h"

#include "app/gate/ParentalGate.h"
#include "app/ui/MyTweenButton.h"
#include "canvas/CanvasText.h"
#include "engine/SceneObject.h"

namespace app {

void ParentalGateDigit::Awake() {
  // References set in the scene win; the search only fills empty ones.
  if (!numberText) numberText = Owner().GetComponentInChildren<canvas::CanvasText>(true);
  if (!parentalGate) parentalGate = Owner().GetComponentInParent<ParentalGate>();
}

void ParentalGateDigit::Update() {
  // Compared every frame, so a digit changed later still reaches the caption, while an unchanged
  // one sets no text.
  if (numberText && numberText->text != digit) numberText->SetText(digit);
}

void ParentalGateDigit::OnButtonPressed() {
  if (parentalGate) parentalGate->OnDigitEntered(digit);
}

void ParentalGateDigit::PlayPressAnimation() {
  if (auto* button = GetComponent<MyTweenButton>()) button->PlayPressAnimation();
}

const engine::MessageTable* ParentalGateDigit::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&ParentalGateDigit::OnButtonPressed>("OnButtonPressed"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

}  // namespace app
