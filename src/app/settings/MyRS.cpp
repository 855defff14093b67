/*
 * Forwards each call to FBARemoteConfig with error logging switched on explicitly, so a change of
 * SHOW_ERROR_DEFAULT does not affect these callers.
 */
#include "app/settings/MyRS.h"

#include "app/settings/FBARemoteConfig.h"

namespace app {

std::string MyRS::GetStr(std::string_view key, std::string_view defaultValue) {
  return FBARemoteConfig::GetStr(key, defaultValue, true);
}
int MyRS::GetInt(std::string_view key, int defaultValue) { return FBARemoteConfig::GetInt(key, defaultValue, true); }
bool MyRS::GetBool(std::string_view key, bool defaultValue) { return FBARemoteConfig::GetBool(key, defaultValue, true); }
// Set the variable to its default first: on a missing or unparsable value it stays as it was.
bool MyRS::UpdateValue(std::string_view key, int& value) { return FBARemoteConfig::UpdateValue(key, value, true); }
bool MyRS::UpdateValue(std::string_view key, bool& value) { return FBARemoteConfig::UpdateValue(key, value, true); }

}  // namespace app
