/*
 * Chooses at start, from a stored preference, which of the button's two click messages is in use;
 * the same switch can be called again later to change it.
 */
#include "app/localization/LanguageButtonInit.h"

#include "app/ui/MyButton.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"

namespace app {

void LanguageButtonInit::Start() {
  if (!buttonLanguage) buttonLanguage = GetComponent<MyButton>();
  // An unset preference reads as 0, which selects the plain tap.
  SetLongTapToChangeLanguage(GetEngine().Prefs().GetInt(PREFS_LONG_TAP, 0) > 0);
}

void LanguageButtonInit::SetLongTapToChangeLanguage(bool on) {
  engine::Log::Info("SetLongTapToChangeLanguage(" + engine::BoolToString(on) + ")");
  if (!buttonLanguage) {
    engine::Log::Error("SetLongTapToChangeLanguage() buttonLanguage == null");
    return;
  }
  if (on) {
    buttonLanguage->longClickSecs = LONG_TAP_SECS;
    buttonLanguage->functionName.clear();  // a plain tap does nothing
    buttonLanguage->functionNameLongClick = CLICK_MESSAGE;
  } else {
    // Sets both fields that the other branch changed, so switching back works.
    buttonLanguage->longClickSecs = 0;
    buttonLanguage->functionName = CLICK_MESSAGE;
  }
}

}  // namespace app
