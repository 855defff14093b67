#pragma once
// The list of version codes that have run on the device, newest first, stored under
// "AppVersionList", and whether this run is a new install or the first run after an update.
// The first AppVersionHistory component of the process records the history.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace app {

class AppVersionHistory : public engine::Component {
 public:
  static constexpr std::string_view userPrefName = "AppVersionList";

  static std::string AppVersions();  // the list joined by ","
  static bool IsNewInstall() { return _isNewInstall; }
  static bool IsAppUpdated() { return _isAppUpdated; }
  // Runs once per process; later calls do nothing.
  static void InitAppVersionHistory();
  static void ResetForTests();

  std::string_view TypeName() const override { return "AppVersionHistory"; }

 protected:
  void Awake() override { InitAppVersionHistory(); }

 private:
  static bool _initialized;
  static std::vector<std::string> appVersionList;
  static bool _isNewInstall;
  static bool _isAppUpdated;
};

}  // namespace app
