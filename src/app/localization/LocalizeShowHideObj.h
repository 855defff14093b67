#pragma once
// Shows its object exactly when the localized text of `key` (empty: the object's name) says
// "YES" (any case, surrounding spaces ignored). A hidden object keeps listening, so a later
// language that says "YES" shows it again; a missing key hides it.
#include <string>
#include <string_view>

#include "app/localization/LocalizedComponent.h"

namespace app {

class LocalizeShowHideObj : public LocalizedComponent {
 public:
  std::string key;

  void ShowHideObj() { Localize(); }

  std::string_view TypeName() const override { return "LocalizeShowHideObj"; }

 protected:
  void Apply(LangCode language) override;
};

}  // namespace app
