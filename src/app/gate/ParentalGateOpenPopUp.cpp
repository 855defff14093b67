/*
 * Puts a gate in front of another popup. OpenParentalGate marks this opener as waiting and shows
 * the gate; the outcome comes back as a message, and acceptance schedules OpenPopupDelayed by
 * name. The gate and the guarded popup are both made by OpenPopup, with this object as owner.
 */
#include "app/gate/ParentalGateOpenPopUp.h"

#include "app/gate/ParentalGate.h"
#include "app/navigation/MainCanvas.h"
#include "app/ui/MyPopup.h"
#include "canvas/Canvas.h"

namespace app {

void ParentalGateOpenPopUp::Start() {
  if (!canvas) canvas = MainCanvas::FindByTag();
}

void ParentalGateOpenPopUp::OpenParentalGate() {
  // Must come before isActive is set: otherwise a press refused here would leave this opener
  // waiting on another opener's gate.
  if (ParentalGate::OneIsOpen()) return;
  isActive = true;
  OpenPopup(popupParentalGate);
}

MyPopup* ParentalGateOpenPopUp::OpenPopup(const engine::ObjectTemplate& popup) {
  return OpenParentalGatePopup(popup, canvas.Get(), Owner());
}

void ParentalGateOpenPopUp::ParentalGateAccept() {
  // Outcomes also travel up to ancestors of their receiver, so one from a gate opened further down
  // can arrive here; the flag filters it out.
  if (!isActive) return;
  isActive = false;
  Invoke("OpenPopupDelayed", openPopupDelay);
}

void ParentalGateOpenPopUp::ParentalGateCancel() { isActive = false; }

void ParentalGateOpenPopUp::OpenPopupDelayed() {
  OpenPopup(popupTemplate);
  if (popupToClose) popupToClose->Close();
}

const engine::MessageTable* ParentalGateOpenPopUp::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&ParentalGateOpenPopUp::OpenParentalGate>("OpenParentalGate"),
      engine::Handler<&ParentalGateOpenPopUp::ParentalGateAccept>("ParentalGateAccept"),
      engine::Handler<&ParentalGateOpenPopUp::ParentalGateCancel>("ParentalGateCancel"),
      engine::Handler<&ParentalGateOpenPopUp::OpenPopupDelayed>("OpenPopupDelayed"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

}  // namespace app
