#pragma once
// The language service: the one current language of the app, chosen at first use from the
// stored choice or the device's language, stored on every explicit choice, announced to
// listeners, and the entry point of every localized text (a missing text is "#" + key + "#").
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "app/localization/LangCode.h"
#include "app/localization/LangSection.h"
#include "engine/Device.h"

namespace app {

class MyLang {
 public:
  static constexpr std::string_view PREFS_Language = "Language";

  static LangCode Language();
  // Sets the language (listeners run when it changes) and then stores it, even when unchanged.
  static void SetLanguage(LangCode value);
  static LangCode CurrentLanguage() { return Language(); }
  static std::string CurrentLanguageStr();
  static LangCode DefaultLanguage() { return LangCode::EN; }

  // Chooses the start language; runs once, from the service's initialisation.
  static void InitLanguage();
  static engine::SystemLanguage GetSystemLanguage();
  static LangCode GetSystemLangCode();
  static LangCode SystemLanguageToLangCode(engine::SystemLanguage language);
  // The device's language out of the user's languages by priority: the first that the app
  // has (English or one that SystemLanguageToLangCode maps), else the first.
  static engine::SystemLanguage FirstSupportedLanguage(const std::vector<engine::SystemLanguage>& byPriority);
  static LangCode StringToLangCode(std::string_view name);

  static std::string Get(std::string_view name);
  static std::string Get(std::string_view name, LangSection section);
  static std::string Get(std::string_view name, LangCode language, LangSection section);

  // Listeners run after a language change; components remove theirs when destroyed.
  static engine::Event<>& OnLanguageChanged();

  static void ResetForTests();

 private:
  static void EnsureInitialized();
  static void Localization_OnLanguageChanged();
  static bool _initialized;
  static engine::Event<> _onLanguageChanged;
};

}  // namespace app
