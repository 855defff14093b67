#pragma once
// Keeps its object only when the device's local month is December or January (checked once, when the scene starts).
#include <string_view>

#include "app/localization/ShowHideOnStart.h"

namespace app {

class HideIfNotChristmas : public ShowHideOnStart {
 public:
  std::string_view TypeName() const override { return "HideIfNotChristmas"; }

 protected:
  bool KeepsObject() const override;
};

}  // namespace app
