/*
 * Opens the configured page after an optional parental gate. With the gate on or off, the path
 * leads through ParentalGateAccept, which schedules doOpenFacebookGroup by name, so
 * openFacebookDelay applies either way.
 */
#include "app/gate/FacebookOpen.h"

#include <string>

#include "app/analytics/FBA.h"
#include "app/gate/MakerLinks.h"
#include "app/gate/ParentalGate.h"
#include "app/navigation/MainCanvas.h"
#include "app/settings/AppSettings.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Messages.h"

namespace app {

void FacebookOpen::Start() {
  if (!parentalGateTemplate) engine::Log::Error("FacebookOpen, parentalGate == null");
}

void FacebookOpen::OpenFacebook() {
  if (!AppSettings::UseParentalGate()) {
    ParentalGateAccept();
    return;
  }
  // Owner() is passed along with the gate, and ParentalGateAccept is in the message table below to
  // take the answer.
  OpenParentalGatePopup(parentalGateTemplate, MainCanvas::GetCanvas(), Owner());
}

void FacebookOpen::ParentalGateAccept() { Invoke("doOpenFacebookGroup", openFacebookDelay); }

void FacebookOpen::doOpenFacebookGroup() {
  engine::Log::Info("doOpenFacebookGroup()");
  const std::string& page = MakerLinks::Get().facebook;
  // An empty address returns before the analytics event, so only links handed to the device are
  // reported.
  if (page.empty()) {
    engine::Log::Error("FacebookOpen: no page address configured");
    return;
  }
  engine::Device::OpenUrl(page);
  FBA::LogEvent("About", "FacebookOpen", page);
}

const engine::MessageTable* FacebookOpen::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&FacebookOpen::OpenFacebook>("OpenFacebook"),
      engine::Handler<&FacebookOpen::ParentalGateAccept>("ParentalGateAccept"),
      engine::Handler<&FacebookOpen::doOpenFacebookGroup>("doOpenFacebookGroup"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

}  // namespace app
