#pragma once
// Every link out of the app (store pages, attribution and help pages, e-mail) goes through here:
// behind the parental gate of `gate` while the remote value "ParentalGate" is on
// (AppSettings::UseParentalGate), at once (engine::Device::OpenUrl) while it is off. With the gate on
// and no gate on the screen the link stays shut: it is logged as "Parental gate not available: "
// and the link, and nothing opens.
#include <string_view>

namespace app {

class ParentalGateOpenURL;

void OpenOutboundLink(ParentalGateOpenURL* gate, std::string_view url);

}  // namespace app
