#pragma once
// Sibling products on a desktop: a product is installed when a desktop entry named after its
// package name ("<bundleId>.desktop") is in one of the XDG application folders
// ($XDG_DATA_HOME/applications, then each of $XDG_DATA_DIRS/applications). Starting runs the
// entry's Exec line as an argument vector (no shell, no field-code expansion) through the
// platform, which reaps the program when it ends.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/ads/InstalledApps.h"
#include "engine/Device.h"

namespace app {

class DesktopInstalledApps final : public InstalledApps {
 public:
  using ProgramStarter = std::function<engine::Result<void>(const std::vector<std::string>& argv)>;
  // Programs start through the running engine's platform unless a test gives its own starter.
  explicit DesktopInstalledApps(ProgramStarter startProgram = engine::Device::StartProgram)
      : _startProgram(std::move(startProgram)) {}

  bool IsInstalled(std::string_view bundleId) override;
  engine::Result<void> Launch(std::string_view bundleId) override;

  // The application folders in search order, from the environment.
  static std::vector<std::filesystem::path> ApplicationFolders();
  // The first entry for the package name, or nothing (also for a name that is no plain
  // package name, so that no path can be formed from it).
  static std::optional<std::filesystem::path> FindEntry(std::string_view bundleId);

 private:
  ProgramStarter _startProgram;
};

}  // namespace app
