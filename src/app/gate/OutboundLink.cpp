/*
 * Sends a link to the device, the gate or the log; the setting is tested first, so a null gate
 * matters only while it is on.
 */
#include "app/gate/OutboundLink.h"

#include <string>

#include "app/gate/ParentalGateOpenURL.h"
#include "app/settings/AppSettings.h"
#include "engine/Device.h"
#include "engine/Log.h"

namespace app {

void OpenOutboundLink(ParentalGateOpenURL* gate, std::string_view url) {
  if (!AppSettings::UseParentalGate()) {
    engine::Device::OpenUrl(url);
  } else if (gate) {
    gate->OpenParentalGateURL(url);
  } else {
    engine::Log::Error("Parental gate not available: " + std::string(url));
  }
}

}  // namespace app
