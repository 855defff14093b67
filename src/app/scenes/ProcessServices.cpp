/*
 * Creates the process-wide service objects and the per-screen analytics logger. AddProcessServices
 * first connects the settings to the remote values and then creates the components in the order in
 * which they depend on each other, while AddScreenLog stands apart and takes the name of the
 * screen.
 */
#include "app/scenes/ProcessServices.h"

#include "app/ads/AdMan.h"
#include "app/analytics/AMLogStartValues.h"
#include "app/analytics/FBALogScreen.h"
#include "app/analytics/FBALogStartValues.h"
#include "app/settings/AppSettings.h"
#include "app/settings/AppVersionHistory.h"
#include "app/settings/DaysFromInstall.h"
#include "app/settings/FBARemoteConfig.h"
#include "app/settings/MyRS.h"
#include "engine/SceneObject.h"

namespace app {

void AddProcessServices(engine::Scene& scene) {
  // Installed before the components are created, so that a setting one of them reads on creation
  // can already go through the remote readers.
  AppSettings::SetRemoteReaders(&MyRS::GetBool, &MyRS::GetInt);
  // The counters come first: the scheduler and the start values read them.
  engine::SceneObject* statistics = scene.CreateObject("RunStatistics");
  statistics->AddComponent<AppVersionHistory>();
  statistics->AddComponent<DaysFromInstall>();
  scene.CreateObject("FBARemoteConfig")->AddComponent<FBARemoteConfig>();
  scene.CreateObject("FBALogStartValues")->AddComponent<FBALogStartValues>();
  scene.CreateObject("AMLogStartValues")->AddComponent<AMLogStartValues>();
  scene.CreateObject("AdMan")->AddComponent<AdMan>();
}

void AddScreenLog(engine::Scene& scene, std::string screenName) {
  auto* log = scene.CreateObject("FBALogScreen")->AddComponent<FBALogScreen>();
  log->screenName = std::move(screenName);
  log->addPurchaseState = true;
}

}  // namespace app
