#pragma once
// The parts of a desktop entry file that starting a program needs: its Exec line, read from
// the [Desktop Entry] group and split into an argument vector by the desktop-entry quoting
// rules. Field codes (%f, %U, ...) are dropped, never expanded; "%%" is a percent sign.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class DesktopEntry {
 public:
  // The Exec value of the file's [Desktop Entry] group (string escapes resolved), or nothing.
  static std::optional<std::string> ReadExec(const std::filesystem::path& file);
  // The arguments of an Exec value; nothing when it is malformed (an open quote) or empty.
  static std::optional<std::vector<std::string>> SplitExec(std::string_view exec);
};

}  // namespace app
