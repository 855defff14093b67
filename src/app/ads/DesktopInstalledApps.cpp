/*
 * Finds sibling products through their desktop entry files and starts them. Both IsInstalled and
 * Launch search with FindEntry, which tries the folders of ApplicationFolders in order; Launch
 * then has DesktopEntry read and split the Exec line and hands the arguments to _startProgram.
 */
#include "app/ads/DesktopInstalledApps.h"

#include <cctype>
#include <cstdlib>

#include "app/ads/DesktopEntry.h"
#include "engine/Text.h"

namespace app {
namespace {

bool IsPackageName(std::string_view name) {
  if (name.empty() || name.front() == '.' || name.front() == '-') return false;
  for (const char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-')) return false;
  return true;
}

}  // namespace

// An empty variable counts as unset. With only HOME=/home/u set, the order is
// /home/u/.local/share/applications, /usr/local/share/applications, /usr/share/applications, so
// the user's own entries win.
std::vector<std::filesystem::path> DesktopInstalledApps::ApplicationFolders() {
  std::vector<std::filesystem::path> folders;
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (dataHome && *dataHome)
    folders.push_back(std::filesystem::path(dataHome) / "applications");
  else if (home && *home)
    folders.push_back(std::filesystem::path(home) / ".local/share/applications");
  const char* dataDirs = std::getenv("XDG_DATA_DIRS");
  const std::string dirs = dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share";
  for (const std::string& dir : engine::Split(dirs, ':'))
    if (!dir.empty()) folders.push_back(std::filesystem::path(dir) / "applications");
  return folders;
}

std::optional<std::filesystem::path> DesktopInstalledApps::FindEntry(std::string_view bundleId) {
  if (!IsPackageName(bundleId)) return std::nullopt;
  const std::string fileName = std::string(bundleId) + ".desktop";
  for (const auto& folder : ApplicationFolders()) {
    std::error_code ec;
    const auto candidate = folder / fileName;
    // The error_code form does not throw for a folder that is absent or unreadable; the search
    // just moves on to the next one.
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

bool DesktopInstalledApps::IsInstalled(std::string_view bundleId) { return FindEntry(bundleId).has_value(); }

// Searches again, so an entry removed since the installed check ends as an error here.
engine::Result<void> DesktopInstalledApps::Launch(std::string_view bundleId) {
  const auto entry = FindEntry(bundleId);
  if (!entry) return engine::Error{"", 0, "no desktop entry"};
  const auto exec = DesktopEntry::ReadExec(*entry);
  if (!exec) return engine::Error{"", 0, "no Exec line in " + entry->string()};
  const auto args = DesktopEntry::SplitExec(*exec);
  if (!args) return engine::Error{"", 0, "malformed Exec line in " + entry->string()};
  return _startProgram(*args);
}

}  // namespace app
