/*
 * Builds the version texts by splitting the decimal digits of one integer code.
 */
#include "app/settings/AppVersion.h"

namespace app {

std::string AppVersion::Version() { return VersionCodeToVString(versionCode); }

std::string AppVersion::VersionPlatform() { return Version() + " " + GetAppPlatform(); }

std::string AppVersion::GetAppPlatform() { return "GP"; }

std::string AppVersion::VersionCodeToVString(int code) {
  // Minor and patch take one digit each and major takes the rest: 1003 splits into 10, 0 and 3.
  const int major = code / 100;
  const int minor = (code % 100) / 10;
  const int patch = code % 10;
  std::string text = std::to_string(major) + "." + std::to_string(minor);
  if (patch > 0) text += "." + std::to_string(patch);
  return text;
}

}  // namespace app
