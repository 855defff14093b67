/*
 * Turns a gate's outcome into a message of the scene's choosing. OpenParentalGate sets active and
 * shows the gate; both outcomes then pass through Forward, which lets one through for each
 * opening.
 */
#include "app/gate/ParentalGateSendMessage.h"

#include "app/gate/ParentalGate.h"
#include "app/navigation/MainCanvas.h"
#include "canvas/Canvas.h"
#include "engine/SceneObject.h"

namespace app {

void ParentalGateSendMessage::Start() {
  if (!canvas) canvas = MainCanvas::FindByTag();
}

void ParentalGateSendMessage::OpenParentalGate() {
  if (ParentalGate::OneIsOpen()) return;
  active = true;
  OpenParentalGatePopup(parentalGateTemplate, canvas.Get(), Owner());
}

void ParentalGateSendMessage::ParentalGateAccept() { Forward(msgAccept); }
void ParentalGateSendMessage::ParentalGateCancel() { Forward(msgCancel); }

void ParentalGateSendMessage::Forward(const std::string& message) {
  if (!active) return;
  // Cleared before the message goes out: a handler that opens the gate again sets active anew, and
  // clearing it afterwards would lose that. An empty message name still uses up the outcome, but
  // nothing is sent.
  active = false;
  if (targetObject && !message.empty()) targetObject->SendMessage(message);
}

const engine::MessageTable* ParentalGateSendMessage::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&ParentalGateSendMessage::OpenParentalGate>("OpenParentalGate"),
      engine::Handler<&ParentalGateSendMessage::ParentalGateAccept>("ParentalGateAccept"),
      engine::Handler<&ParentalGateSendMessage::ParentalGateCancel>("ParentalGateCancel"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

}  // namespace app
