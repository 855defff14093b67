/*
 * Gathers facts about the run and sends them as one event. Start claims the report through a
 * static flag and sets a timer; doLogValues then reads the values, so they reflect the state at
 * sending time, sends them and destroys the owner. StartValues and TestValue are static and need
 * no component.
 */
#include "app/analytics/FBALogStartValues.h"

#include "app/analytics/FBA.h"
#include "app/localization/LangCode.h"
#include "app/localization/MyLang.h"
#include "app/settings/AppVersion.h"
#include "app/settings/AppVersionHistory.h"
#include "app/settings/FBARemoteConfig.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace app {

bool FBALogStartValues::_isReported = false;

const engine::MessageTable* FBALogStartValues::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&FBALogStartValues::doLogValues>("doLogValues"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

// The update test comes first, so a run for which both tests hold counts as "Update".
std::string FBALogStartValues::RunKind() {
  if (AppVersionHistory::IsAppUpdated()) return "Update";
  if (AppVersionHistory::IsNewInstall()) return "New Install";
  return "Regular";
}

std::string FBALogStartValues::TestValue() {
  const services::RemoteValue value = FBARemoteConfig::Service().GetValue("TestValue");
  // Only a value whose source is Remote counts; one from another source also gives "error".
  return value.GetSource() == services::RemoteValue::Source::Remote ? value.AsString() : "error";
}

std::vector<services::AnalyticsService::Parameter> FBALogStartValues::StartValues() {
  const std::string language(LangCodeName(MyLang::Language()));
  return {
      {"AppVersion", AppVersion::VersionPlatform()},
      {"RunKind", RunKind()},
      {"AppVersionHistory", AppVersionHistory::AppVersions()},
      {"AppLanguage", language},
      {"SysLanguage", std::string(engine::Device::LanguageName(engine::Device::GetSystemLanguage())) + "/" + language},
      {"TestValue", TestValue()},
  };
}

void FBALogStartValues::Start() {
  if (_isReported) return;
  // Set before the delay, so a second component that starts meanwhile returns above and leaves its
  // own object alone.
  _isReported = true;
  // The pending call belongs to this component and would be lost if a scene load destroyed the
  // object.
  Owner().DontDestroyOnLoad();
  Invoke("doLogValues", REPORT_DELAY_SECS);
}

void FBALogStartValues::doLogValues() {
  engine::Log::Info("### FBA Log StartValues");
  FBA::Send({"Start_Values", StartValues()});
  engine::Destroy(&Owner());
}

}  // namespace app
