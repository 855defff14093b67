/*
 * Turns a desktop entry file into an argument vector in two steps. ReadExec finds the raw value
 * and resolves its string escapes, then SplitExec applies quoting and field codes to that result.
 * Neither keeps any state.
 */
#include "app/ads/DesktopEntry.h"

#include <fstream>

#include "engine/Text.h"

namespace app {
namespace {

// The general string escapes of desktop entry values.
std::string Unescape(std::string_view value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    // A backslash at the very end has no partner and is copied as it is, which also keeps the read
    // of the next character in range.
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    // Both characters of a pair are consumed here, so the second of two backslashes can't begin a
    // new escape.
    switch (const char c = value[++i]) {
      case 's': out += ' '; break;
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      default: out += '\\'; out += c; break;  // left for the Exec quoting rules
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> DesktopEntry::ReadExec(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  std::string line;
  bool inMainGroup = false;
  while (std::getline(in, line)) {
    const std::string_view text = engine::Trim(line);
    if (text.empty() || text[0] == '#') continue;
    if (text[0] == '[') {
      // Set anew at each group header, so an Exec key in another group, such as a desktop action,
      // is passed over.
      inMainGroup = text == "[Desktop Entry]";
      continue;
    }
    if (!inMainGroup) continue;
    // Only the first '=' separates key from value: "Exec=app --x=1" yields "app --x=1". The whole
    // key is compared, so TryExec doesn't match.
    const size_t eq = text.find('=');
    if (eq == std::string_view::npos || engine::Trim(text.substr(0, eq)) != "Exec") continue;
    return Unescape(engine::Trim(text.substr(eq + 1)));
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> DesktopEntry::SplitExec(std::string_view exec) {
  std::vector<std::string> args;
  std::string current;
  bool inArg = false;   // something (even an empty quoted text) belongs to the current argument
  bool hasText = false; // the current argument holds more than dropped field codes
  auto finish = [&] {
    // "app %U" gives one argument, since a lone field code leaves hasText false; 'app ""' gives
    // two, the second empty.
    if (inArg && hasText) args.push_back(current);
    current.clear();
    inArg = hasText = false;
  };
  for (size_t i = 0; i < exec.size(); ++i) {
    const char c = exec[i];
    if (c == ' ' || c == '\t') {
      finish();
    } else if (c == '"') {
      inArg = hasText = true;
      // Quoted text joins whatever touches it: a"b c"d becomes the single argument "ab cd".
      for (++i;; ++i) {
        if (i >= exec.size()) return std::nullopt;
        if (exec[i] == '"') break;
        if (exec[i] == '\\' && i + 1 < exec.size() && std::string_view("\"`$\\").find(exec[i + 1]) != std::string_view::npos)
          ++i;
        current += exec[i];
      }
    } else if (c == '%' && i + 1 < exec.size()) {
      inArg = true;
      if (exec[++i] == '%') {
        current += '%';
        hasText = true;
      }
    } else {
      current += c;
      inArg = hasText = true;
    }
  }
  finish();
  // Launch takes the first argument as the program, so an empty list must not get out.
  if (args.empty()) return std::nullopt;
  return args;
}

}  // namespace app
