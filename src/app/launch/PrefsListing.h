#pragma once
// `tavimo prefs`: the preference store as text, one line per key sorted by key:
// key, a tab, "int", "float" or "string", a tab, the value. Line breaks, tabs and backslashes
// in keys and texts are escaped as \n, \t and \\ so that every entry stays on its line.
#include <string>
#include <string_view>
#include <vector>

#include "engine/PreferenceStore.h"

namespace app {

std::string EscapeField(std::string_view text);
// `entries` in the store's order (PreferenceStore::AllEntries sorts by key).
std::string FormatPreferenceListing(const std::vector<engine::PreferenceStore::Entry>& entries);

}  // namespace app
