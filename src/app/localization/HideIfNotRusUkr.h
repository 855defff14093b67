#pragma once
// Keeps its object only when the current language is Russian or Ukrainian (checked once, when the scene starts).
#include <string_view>

#include "app/localization/ShowHideOnStart.h"

namespace app {

class HideIfNotRusUkr : public ShowHideOnStart {
 public:
  std::string_view TypeName() const override { return "HideIfNotRusUkr"; }

 protected:
  bool KeepsObject() const override;
};

}  // namespace app
