#pragma once
// Marks a card that advertises content the running product does not have: another set of the
// full edition, another product, or a sibling product's own card.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/ads/AppInfo.h"

namespace app {

class DemoCardInfo {
 public:
  enum class MessageKind : std::int32_t {
    msgNone = 0,
    msgFullVersion = 1,
    msgMoreCardsInFullVersion = 2,
    msgNewApplication = 3
  };

  bool isDemoCard = false;
  MessageKind demoMessageKind = MessageKind::msgNone;
  AppInfo::ID demoAppId = AppInfo::ID::TavimoFree;
  std::string demoResourcePath;

  AppInfo* demoAppInfo() const { return AppInfo::Get(demoAppId); }
  // The message shown under a demo card of the set named `albumName`.
  std::string GetDemoMessage(std::string_view albumName) const;
};

}  // namespace app
