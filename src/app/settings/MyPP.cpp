/*
 * Reads and writes preferences through a slot that the caller passes in, going to the store on a
 * read only while that slot is empty.
 */
#include "app/settings/MyPP.h"

#include "engine/Engine.h"
#include "engine/PreferenceStore.h"

namespace app {

bool MyPP::GetBoolValue(std::string_view paramName, std::optional<bool>& paramVar, bool defaultValue) {
  // A default is cached too, though not written to the store: once the slot is filled, both the
  // key and the default of later calls are ignored, so a slot must serve one key only.
  if (!paramVar) paramVar = engine::Engine::Current().Prefs().GetInt(paramName, defaultValue ? 1 : 0) != 0;
  return *paramVar;
}

void MyPP::SetBoolValue(std::string_view paramName, std::optional<bool>& paramVar, bool value) {
  // Replaces whatever was cached, so no later read has to go back to the store.
  paramVar = value;
  auto& prefs = engine::Engine::Current().Prefs();
  prefs.SetInt(paramName, value ? 1 : 0);
  prefs.Flush();
}

int MyPP::GetIntValue(std::string_view paramName, std::optional<int>& paramVar, int defaultValue) {
  if (!paramVar) paramVar = engine::Engine::Current().Prefs().GetInt(paramName, defaultValue);
  return *paramVar;
}

void MyPP::SetIntValue(std::string_view paramName, std::optional<int>& paramVar, int value) {
  paramVar = value;
  auto& prefs = engine::Engine::Current().Prefs();
  prefs.SetInt(paramName, value);
  prefs.Flush();
}

}  // namespace app
