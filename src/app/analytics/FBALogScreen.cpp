/*
 * On start, writes screenName to the log through FBA, asking for the edition only when
 * addPurchaseState is set.
 */
#include "app/analytics/FBALogScreen.h"

#include "app/ads/AppInfo.h"
#include "app/analytics/FBA.h"

namespace app {

void FBALogScreen::Start() {
  FBA::LogScreen(addPurchaseState && AppInfo::IsFullVersion() ? screenName + " FULL" : screenName);
}

}  // namespace app
