/*
 * Start decides whether the dialog opens and Answer records the outcome; the two meet only in the
 * stored preference, which IsAnswered reads.
 */
#include "app/ui/SettingsLockOffer.h"

#include "app/settings/AppSettings.h"
#include "app/ui/MyPopupOpener.h"
#include "canvas/Toggle.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"

namespace app {

bool SettingsLockOffer::IsAnswered() { return engine::Engine::Current().Prefs().GetInt(PREFS_ANSWERED, 0) != 0; }

void SettingsLockOffer::Start() {
  if (AppSettings::LongTapToChangeLanguage() || IsAnswered()) return;
  auto* opener = GetComponent<MyPopupOpener>();
  if (!opener) return;
  engine::Log::Info("* Settings lock offered");
  opener->OpenPopup();
}

void SettingsLockOffer::Answer(bool lock) {
  engine::Log::Info(lock ? "* Settings lock offer: locked" : "* Settings lock offer: not now");
  engine::PreferenceStore& prefs = GetEngine().Prefs();
  // Stored for both answers and before the early return, so "not now" ends the offer too.
  prefs.SetInt(PREFS_ANSWERED, 1);
  prefs.Flush();
  if (!lock) return;
  // Going through the toggle keeps the visible switch in step with the setting.
  if (lockToggle) {
    lockToggle->SetIsOn(true);
  } else {
    AppSettings::SetLongTapToChangeLanguage(true);
  }
}

}  // namespace app
