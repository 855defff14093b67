#pragma once
// How the app learns whether a sibling product is installed on this device and starts it.
// The desktop implementation looks for desktop entries; tests put in a fake.
#include <optional>
#include <string>
#include <string_view>

namespace app {

class InstalledApps {
 public:
  virtual ~InstalledApps() = default;
  // Whether the product with this package name is installed. May throw on a platform failure.
  virtual bool IsInstalled(std::string_view bundleId) = 0;
  // Starts the installed product: nothing when it was started, else the reason it was not.
  virtual std::optional<std::string> Launch(std::string_view bundleId) = 0;
};

}  // namespace app
