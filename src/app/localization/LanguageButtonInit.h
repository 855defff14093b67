#pragma once
// Configures the main screen's language button: a plain tap sends "OnButtonLanguageClick", or,
// with the preference "LongTapToChangeLanguage" above 0, only a 3 s long press does.
#include <string_view>

#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace app {

class MyButton;

class LanguageButtonInit : public engine::Component {
 public:
  static constexpr const char* PREFS_LONG_TAP = "LongTapToChangeLanguage";
  static constexpr const char* CLICK_MESSAGE = "OnButtonLanguageClick";
  static constexpr float LONG_TAP_SECS = 3;

  engine::Handle<MyButton> buttonLanguage;  // the MyButton on the same object when not set

  void SetLongTapToChangeLanguage(bool on);

  std::string_view TypeName() const override { return "LanguageButtonInit"; }

 protected:
  void Start() override;
};

}  // namespace app
