/*
 * Holds one link while its gate is answered. OpenParentalGateURL stores the link and shows the
 * gate, acceptance schedules OpenUrlDelayed by name, and that opens the link and reports it. The
 * stored _url doubles as the waiting flag: empty means that an acceptance has nothing to open.
 */
#include "app/gate/ParentalGateOpenURL.h"

#include "app/analytics/AM.h"
#include "app/gate/ParentalGate.h"
#include "app/navigation/MainCanvas.h"
#include "canvas/Canvas.h"
#include "engine/Device.h"

namespace app {

void ParentalGateOpenURL::Start() {
  if (!canvas) canvas = MainCanvas::GetCanvas();
}

void ParentalGateOpenURL::OpenParentalGateURL(std::string_view url) {
  if (ParentalGate::OneIsOpen()) return;  // that one keeps its own link
  _url = url;
  OpenPopup(parentalGateTemplate);
}

MyPopup* ParentalGateOpenURL::OpenPopup(const engine::ObjectTemplate& popupTemplate) {
  return OpenParentalGatePopup(popupTemplate, canvas.Get(), Owner());
}

void ParentalGateOpenURL::ParentalGateAccept() {
  // An acceptance passed up from a gate opened on a child object can arrive here with no link
  // stored; it then schedules nothing.
  if (!_url.empty()) Invoke("OpenUrlDelayed", openUrlDelay);
}

void ParentalGateOpenURL::ParentalGateCancel() { _url.clear(); }

void ParentalGateOpenURL::OpenUrlDelayed() {
  engine::Device::OpenUrl(_url);
  AM::LogEvent("ParentalGate", "OpenUrl", _url, false);
}

const engine::MessageTable* ParentalGateOpenURL::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&ParentalGateOpenURL::ParentalGateAccept>("ParentalGateAccept"),
      engine::Handler<&ParentalGateOpenURL::ParentalGateCancel>("ParentalGateCancel"),
      engine::Handler<&ParentalGateOpenURL::OpenUrlDelayed>("OpenUrlDelayed"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

}  // namespace app
