/*
 * Answers the stored yes/no settings from static cache slots that MyPP fills on first use, while
 * remote values bypass the slots and go through two replaceable function pointers on each call. A
 * setter updates slot and store together, so the next getter agrees with what was saved. Getters
 * need a current engine only while their slot is empty; setters need one each time.
 */
#include "app/settings/AppSettings.h"

#include "app/ads/AppInfo.h"
#include "app/settings/MyPP.h"

namespace app {
namespace {
bool DefaultBool(std::string_view, bool defaultValue) { return defaultValue; }
int DefaultInt(std::string_view, int defaultValue) { return defaultValue; }
}  // namespace

std::optional<bool> AppSettings::capitalLetters;
std::optional<bool> AppSettings::longTapExamExit;
std::optional<bool> AppSettings::randomCardOrder;
std::optional<bool> AppSettings::longTapToChangeLanguage;
std::optional<bool> AppSettings::_isDebugTestDevice;
// Starting on the default functions lets the remote readers call these pointers without a null
// check, even before SetRemoteReaders has run.
AppSettings::RemoteBoolReader AppSettings::_remoteBool = DefaultBool;
AppSettings::RemoteIntReader AppSettings::_remoteInt = DefaultInt;

// Getter and setter must name the same key and slot: with differing keys a saved value would seem
// to work until the next process starts with an empty slot.
bool AppSettings::CapitalLetters() { return MyPP::GetBoolValue("CapitalLetters", capitalLetters, true); }
void AppSettings::SetCapitalLetters(bool value) { MyPP::SetBoolValue("CapitalLetters", capitalLetters, value); }
bool AppSettings::LongTapExamExit() { return MyPP::GetBoolValue("LongTapExamExit", longTapExamExit, false); }
void AppSettings::SetLongTapExamExit(bool value) { MyPP::SetBoolValue("LongTapExamExit", longTapExamExit, value); }
bool AppSettings::RandomCardOrder() { return MyPP::GetBoolValue("RandomCardOrder", randomCardOrder, false); }
void AppSettings::SetRandomCardOrder(bool value) { MyPP::SetBoolValue("RandomCardOrder", randomCardOrder, value); }
bool AppSettings::LongTapToChangeLanguage() {
  return MyPP::GetBoolValue("LongTapToChangeLanguage", longTapToChangeLanguage, false);
}
void AppSettings::SetLongTapToChangeLanguage(bool value) {
  MyPP::SetBoolValue("LongTapToChangeLanguage", longTapToChangeLanguage, value);
}
bool AppSettings::IsDebugTestDevice() { return MyPP::GetBoolValue("IsDebugTestDevice", _isDebugTestDevice, false); }
void AppSettings::SetIsDebugTestDevice(bool value) {
  MyPP::SetBoolValue("IsDebugTestDevice", _isDebugTestDevice, value);
}

bool AppSettings::UseParentalGate() { return ReadRemoteBool("ParentalGate", true); }
bool AppSettings::IsCrossPromoEnabled() { return !AppInfo::IsFullVersion(); }

bool AppSettings::ReadRemoteBool(std::string_view key, bool defaultValue) { return _remoteBool(key, defaultValue); }
int AppSettings::ReadRemoteInt(std::string_view key, int defaultValue) { return _remoteInt(key, defaultValue); }

void AppSettings::SetRemoteReaders(RemoteBoolReader boolReader, RemoteIntReader intReader) {
  // A null hook selects the default function, which keeps both pointers callable.
  _remoteBool = boolReader ? boolReader : DefaultBool;
  _remoteInt = intReader ? intReader : DefaultInt;
}

// The store itself is left alone, so a value saved earlier is read back by the next getter.
void AppSettings::ResetForTests() {
  capitalLetters.reset();
  longTapExamExit.reset();
  randomCardOrder.reset();
  longTapToChangeLanguage.reset();
  _isDebugTestDevice.reset();
  SetRemoteReaders(nullptr, nullptr);
}

}  // namespace app
