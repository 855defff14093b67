/*
 * Ties a toggle to the AppSettings getter and setter chosen by an enum value. Start reads the
 * stored state into the toggle and then subscribes; from there a change goes through
 * OnToggleChanged to WriteSetting. A new setting needs a case in both switches.
 */
#include "app/ui/SettingsOnOff.h"

#include <optional>
#include <string>

#include "app/content/MyUtils.h"
#include "app/settings/AppSettings.h"
#include "canvas/Toggle.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace app {

namespace {

// An enum class can hold a number that has no enumerator; such a value falls through either switch
// to here.
void LogInvalid(SettingsOnOff::SettingsValues value) {
  engine::Log::Error("SettingsOnOff: Invalid settingsValue " + std::to_string(static_cast<int>(value)));
}

std::optional<bool> ReadSetting(SettingsOnOff::SettingsValues value) {
  using V = SettingsOnOff::SettingsValues;
  // No default label, so that the compiler can warn about an enumerator without a case.
  switch (value) {
    case V::CapitalLetters: return AppSettings::CapitalLetters();
    case V::LongTapExamExit: return AppSettings::LongTapExamExit();
    case V::RandomCardOrder: return AppSettings::RandomCardOrder();
    case V::LongTapToChangeLanguage: return AppSettings::LongTapToChangeLanguage();
  }
  LogInvalid(value);
  // Empty rather than false, so that Start leaves the toggle as it is for an unknown setting.
  return std::nullopt;
}

void WriteSetting(SettingsOnOff::SettingsValues value, bool on) {
  using V = SettingsOnOff::SettingsValues;
  switch (value) {
    case V::CapitalLetters: AppSettings::SetCapitalLetters(on); return;
    case V::LongTapExamExit: AppSettings::SetLongTapExamExit(on); return;
    case V::RandomCardOrder: AppSettings::SetRandomCardOrder(on); return;
    case V::LongTapToChangeLanguage: AppSettings::SetLongTapToChangeLanguage(on); return;
  }
  LogInvalid(value);
}

}  // namespace

void SettingsOnOff::Start() {
  if (!toggle) toggle = GetComponent<canvas::Toggle>();
  if (!toggle) return;
  if (const auto stored = ReadSetting(settingsValue)) toggle->SetIsOn(*stored);
  // Subscribed only now, so that showing the stored state writes nothing.
  engine::Handle<SettingsOnOff> self(this);
  _subscription = toggle->onValueChanged.Subscribe([self](bool isOn) {
    if (self) self->OnToggleChanged(isOn);
  });
}


void SettingsOnOff::OnToggleChanged(bool isOn) {
  if (toggleSound) MyUtils::PlayClip(toggleSound, false);
  WriteSetting(settingsValue, isOn);
}

}  // namespace app
