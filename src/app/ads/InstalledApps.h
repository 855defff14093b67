#pragma once
// How the app learns whether a sibling product is installed on this device and starts it.
// The desktop implementation looks for desktop entries; tests put in a fake.
#include <string_view>

#include "engine/Result.h"

namespace app {

class InstalledApps {
 public:
  virtual ~InstalledApps() = default;
  // Whether the product with this package name is installed. May throw on a platform failure.
  virtual bool IsInstalled(std::string_view bundleId) = 0;
  // Starts the installed product; the error says why it was not started.
  virtual engine::Result<void> Launch(std::string_view bundleId) = 0;
};

}  // namespace app
