#pragma once
// The build's version code (from the project version of the build) and its text forms: code 942 is
// version 9.4.2.
#include <string>

namespace app {

class AppVersion {
 public:
  static constexpr int versionCode = TAVIMO_VERSION_CODE;

  static std::string Version();          // "9.4.2"
  static std::string VersionPlatform();  // "9.4.2 GP"
  static std::string GetAppPlatform();   // the store-platform code of the build
  // major.minor.patch, or major.minor when patch is 0 (940 gives "9.4").
  static std::string VersionCodeToVString(int code);
};

}  // namespace app
