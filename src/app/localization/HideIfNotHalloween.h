#pragma once
// Keeps its object only when the device's local month is October (checked once, when the scene starts).
#include <string_view>

#include "app/localization/ShowHideOnStart.h"

namespace app {

class HideIfNotHalloween : public ShowHideOnStart {
 public:
  std::string_view TypeName() const override { return "HideIfNotHalloween"; }

 protected:
  bool KeepsObject() const override;
};

}  // namespace app
