/*
 * Puts a stored choice and a public event over MyLocalization, which holds the current language
 * and the texts. Reading or setting the language, fetching a text and reaching the event all pass
 * through EnsureInitialized, which picks the start language and then joins the two events. From
 * then on a change travels from SetLanguage through MyLocalization's event to the listeners
 * registered here.
 */
#include "app/localization/MyLang.h"

#include "app/localization/MyLocalization.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"

namespace app {

bool MyLang::_initialized = false;
engine::Event<> MyLang::_onLanguageChanged;

void MyLang::EnsureInitialized() {
  if (_initialized) return;
  // Set before InitLanguage, because on a first run that calls SetLanguage, which comes back here;
  // without the flag the two would call each other without end.
  _initialized = true;
  _onLanguageChanged.RemoveAllListeners();
  InitLanguage();
  // Subscribed after the start language is set, so that it never reaches the public event.
  MyLocalization::OnLanguageChanged().AddListener(&MyLang::Localization_OnLanguageChanged);
}

void MyLang::Localization_OnLanguageChanged() {
  engine::Log::Info("* MyLang, Language Changed: " + std::string(LangCodeName(MyLocalization::Language())));
  _onLanguageChanged.Invoke();
}

LangCode MyLang::Language() {
  EnsureInitialized();
  return MyLocalization::Language();
}

// Listeners run inside the MyLocalization call, before the preference is written, so one that
// reads the preference still finds the earlier value.
void MyLang::SetLanguage(LangCode value) {
  EnsureInitialized();
  MyLocalization::SetLanguage(value);
  auto& prefs = engine::Engine::Current().Prefs();
  prefs.SetString(PREFS_Language, LangCodeName(value));
  prefs.Flush();  // a parent's choice survives the app being killed
}

std::string MyLang::CurrentLanguageStr() { return std::string(LangCodeName(Language())); }

// With no stored choice the device's language is taken and stored at once, so later starts no
// longer follow the device. A stored name that is not one of the seven gives EN for this run and
// is left in the store as it is.
void MyLang::InitLanguage() {
  auto& prefs = engine::Engine::Current().Prefs();
  if (!prefs.HasKey(PREFS_Language)) {
    SetLanguage(GetSystemLangCode());
    return;
  }
  const std::string stored = prefs.GetString(PREFS_Language, LangCodeName(MyLocalization::Language()));
  MyLocalization::SetLanguage(StringToLangCode(stored));
}

engine::SystemLanguage MyLang::GetSystemLanguage() { return engine::Device::GetSystemLanguage(); }

LangCode MyLang::GetSystemLangCode() { return SystemLanguageToLangCode(GetSystemLanguage()); }

LangCode MyLang::SystemLanguageToLangCode(engine::SystemLanguage language) {
  using engine::SystemLanguage;
  switch (language) {
    case SystemLanguage::Russian:
    case SystemLanguage::Belarusian: return LangCode::RU;
    case SystemLanguage::Ukrainian: return LangCode::UK;
    case SystemLanguage::German: return LangCode::DE;
    case SystemLanguage::French: return LangCode::FR;
    case SystemLanguage::Spanish: return LangCode::ES;
    case SystemLanguage::Polish: return LangCode::PL;
    // English and every language without a case above both end here, so EN alone does not tell
    // whether the app has the language.
    default: return LangCode::EN;
  }
}

// English is tested by itself because its EN looks the same as the fallback. For an unmapped
// language followed by German and English the result is German. An empty list gives English.
engine::SystemLanguage MyLang::FirstSupportedLanguage(const std::vector<engine::SystemLanguage>& byPriority) {
  for (const engine::SystemLanguage language : byPriority)
    if (language == engine::SystemLanguage::English || SystemLanguageToLangCode(language) != LangCode::EN) return language;
  return byPriority.empty() ? engine::SystemLanguage::English : byPriority.front();
}

LangCode MyLang::StringToLangCode(std::string_view name) { return MyLocalization::StringToLangCode(name); }

std::string MyLang::Get(std::string_view name) { return Get(name, LangSection::UI); }

std::string MyLang::Get(std::string_view name, LangSection section) { return Get(name, Language(), section); }

std::string MyLang::Get(std::string_view name, LangCode language, LangSection section) {
  EnsureInitialized();
  return MyLocalization::GetLocalizedString(name, language, LangSectionName(section));
}

engine::Event<>& MyLang::OnLanguageChanged() {
  // Must come before the event is handed out: initialisation removes all listeners, and one added
  // earlier would be lost.
  EnsureInitialized();
  return _onLanguageChanged;
}

void MyLang::ResetForTests() {
  _initialized = false;
  _onLanguageChanged.RemoveAllListeners();
}

}  // namespace app
