/*
 * Compares the build's version code with a stored comma-separated list and derives the new-install
 * and updated flags from the result. Flags and list are static and stay false and empty until
 * InitAppVersionHistory has run, so readers must come after it.
 */
#include "app/settings/AppVersionHistory.h"

#include <algorithm>

#include "app/settings/AppVersion.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"

namespace app {

bool AppVersionHistory::_initialized = false;
std::vector<std::string> AppVersionHistory::appVersionList;
bool AppVersionHistory::_isNewInstall = false;
bool AppVersionHistory::_isAppUpdated = false;

std::string AppVersionHistory::AppVersions() {
  std::string joined;
  for (const std::string& code : appVersionList) {
    if (!joined.empty()) joined += ",";
    joined += code;
  }
  return joined;
}

void AppVersionHistory::InitAppVersionHistory() {
  if (_initialized) return;
  _initialized = true;
  auto& prefs = engine::Engine::Current().Prefs();
  appVersionList.clear();
  const std::string stored = prefs.GetString(userPrefName, "");
  const std::string lastLanguage = prefs.GetString("R2O_lastLanguage", "");
  // A stored language without a list is the trace of an earlier run, so that case counts as an
  // update.
  _isNewInstall = stored.empty() && lastLanguage.empty();
  for (std::string& piece : engine::Split(stored, ','))
    if (!engine::Trim(piece).empty()) appVersionList.push_back(std::move(piece));

  const std::string current = std::to_string(AppVersion::versionCode);
  // A code found anywhere in the list leaves both flags false and the order unchanged.
  if (std::find(appVersionList.begin(), appVersionList.end(), current) != appVersionList.end()) return;
  // With 942 running, "940" becomes "942,940" and sets the updated flag; a new install stores
  // "942" and leaves that flag false.
  appVersionList.insert(appVersionList.begin(), current);
  _isAppUpdated = !_isNewInstall;
  prefs.SetString(userPrefName, AppVersions());
  prefs.Flush();
}

void AppVersionHistory::ResetForTests() {
  _initialized = false;
  appVersionList.clear();
  _isNewInstall = false;
  _isAppUpdated = false;
}

}  // namespace app
