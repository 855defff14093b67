#pragma once
// A device whose installed products a test decides; it counts the questions and launches.
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ads/InstalledApps.h"

namespace core_test {

class FakeInstalledApps final : public app::InstalledApps {
 public:
  bool IsInstalled(std::string_view bundleId) override {
    ++queries;
    if (failing) throw std::runtime_error("package manager unavailable");
    return installed.contains(std::string(bundleId));
  }
  engine::Result<void> Launch(std::string_view bundleId) override {
    launched.emplace_back(bundleId);
    if (launchFault) return engine::Error{"", 0, *launchFault};
    return {};
  }

  std::set<std::string> installed;
  std::vector<std::string> launched;
  std::optional<std::string> launchFault;
  bool failing = false;
  int queries = 0;
};

}  // namespace core_test
