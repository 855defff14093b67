/*
 * Builds one line of text per entry, passing keys and string values through the escaper while
 * numbers go straight in.
 */
#include "app/launch/PrefsListing.h"

#include <variant>

#include "engine/Text.h"

namespace app {

std::string EscapeField(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      // Escaping the backslash itself keeps texts apart: a real line break becomes \n, while a
      // backslash followed by the letter n becomes \\n.
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

std::string FormatPreferenceListing(const std::vector<engine::PreferenceStore::Entry>& entries) {
  std::string out;
  for (const auto& e : entries) {
    const auto* entry = &e;
    out += EscapeField(entry->key);
    if (const int* i = std::get_if<int>(&entry->value)) {
      out += "\tint\t" + std::to_string(*i);
    } else if (const float* f = std::get_if<float>(&entry->value)) {
      out += "\tfloat\t" + engine::FloatToString(*f);
    } else {
      out += "\tstring\t" + EscapeField(std::get<std::string>(entry->value));
    }
    out += '\n';
  }
  return out;
}

}  // namespace app
