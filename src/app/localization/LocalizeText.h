#pragma once
// Fills the canvas text on its object with MyLang.Get(key) (key empty: the object's name).
#include <string>
#include <string_view>

#include "app/localization/LocalizedComponent.h"

namespace app {

class LocalizeText : public LocalizedComponent {
 public:
  std::string key;

  // Logs "Localization Changed: <language>" and localizes.
  void Localization_OnLanguageChanged() override;

  std::string_view TypeName() const override { return "LocalizeText"; }

 protected:
  void Apply(LangCode language) override;
};

}  // namespace app
