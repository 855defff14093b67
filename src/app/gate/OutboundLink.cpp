/*
 * Routes one link to the browser, the gate or the error log.
 */
#include "app/gate/OutboundLink.h"

#include <string>

#include "app/analytics/AM.h"
#include "app/gate/ParentalGateOpenURL.h"
#include "app/settings/AppSettings.h"
#include "engine/Log.h"

namespace app {

void OpenOutboundLink(ParentalGateOpenURL* gate, std::string_view url, std::string_view eventAction) {
  if (!AppSettings::UseParentalGate()) {
    AM::OpenURL(url, eventAction);
  } else if (gate) {
    // The gate gets no eventAction; ParentalGateOpenURL logs its own event after opening.
    gate->OpenParentalGateURL(url);
  } else {
    engine::Log::Error("Parental gate not available: " + std::string(url));
  }
}

}  // namespace app
