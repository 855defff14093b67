/*
 * Holds the texts of all languages in memory as section, then language, then token, beside the
 * current language and its change event. Instance makes this state at first use and loads the
 * product's data folder into it. Fill takes in every language at once, so a change of language
 * reads no files and only sends the event. A lookup that fails is logged and answered with a
 * visible marker instead of an error.
 */
#include "app/localization/MyLocalization.h"

#include <chrono>
#include <set>

#include "app/ads/AppInfo.h"
#include "app/localization/MyLocalizationData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ResourceStore.h"
#include "engine/Text.h"

namespace app {

// Empty until the first use and again after ResetForTests.
std::optional<MyLocalization::State> MyLocalization::_state;

MyLocalization::State& MyLocalization::Instance() {
  if (_state) return *_state;
  // The state must exist before the load, which looks for it and would otherwise call Instance
  // again. If the load fails the state stays with no texts and later calls do not try again, so
  // lookups return their "#token#" marker.
  State& state = _state.emplace();
  state.onLanguageChanged.AddListener([] {});  // the inner event is never empty
  const auto path = AssetPathForProduct(static_cast<int>(AppInfo::Id()));
  if (!path)
    engine::Log::Error("***** NO LOCALIZATION INFO ******");
  else
    LoadLocalizationDictionaries(*path);
  return state;
}

// Ids share a folder in pairs, 2 and 3 for example; 6 or a negative id has none, and Instance then
// only logs an error.
std::optional<std::string_view> MyLocalization::AssetPathForProduct(int productId) {
  if (productId == 0 || productId == 1) return "MyLocalizationData_Tavimo";
  if (productId == 2 || productId == 3) return "MyLocalizationData_Brennic";
  if (productId == 4 || productId == 5) return "MyLocalizationData_Dellora";
  return std::nullopt;
}

LangCode MyLocalization::Language() { return Instance().langCode; }

void MyLocalization::SetLanguage(LangCode langCode) {
  State& state = Instance();
  if (state.langCode == langCode) return;
  // Stored before the event is sent, so that a listener asking for Language() gets the new one.
  // Setting the current language again sends nothing.
  state.langCode = langCode;
  state.onLanguageChanged.Invoke();
}

// The reference is good until ResetForTests, which destroys the event together with its listeners.
engine::Event<>& MyLocalization::OnLanguageChanged() { return Instance().onLanguageChanged; }

// Goes down one level per branch, and the first level that is missing names the failure. There is
// no fallback to English or to another section: a token "Play" found only in "UI" and asked for in
// "Cards" gives "#Play#".
std::string MyLocalization::GetLocalizedString(std::string_view token, LangCode langCode, std::string_view section) {
  const State& state = Instance();
  std::string failure;
  if (auto s = state.localizationDict.find(std::string(section)); s == state.localizationDict.end()) {
    failure = "section not found: " + std::string(section);
  } else if (auto l = s->second.find(langCode); l == s->second.end()) {
    failure = "language not found: " + std::string(LangCodeName(langCode)) + " in section " + std::string(section);
  } else if (auto t = l->second.find(std::string(token)); t == l->second.end()) {
    failure = "token not found: " + std::string(token) + " in section " + std::string(section);
  } else {
    return engine::TrimCopy(t->second);
  }
  engine::Log::Error(std::string(LangCodeName(langCode)) + "/" + std::string(token) + " >> " + failure);
  engine::Log::Error(failure);
  return "#" + std::string(token) + "#";
}

std::string MyLocalization::GetLocalizedString(std::string_view token) {
  return GetLocalizedString(token, Language(), "UI");
}

std::string MyLocalization::GetLocalizedString(std::string_view token, std::string_view section) {
  return GetLocalizedString(token, Language(), section);
}

// Replaces all texts but keeps the current language and the listeners. No change event is sent, so
// components that already applied a text are not told of the new one.
bool MyLocalization::LoadLocalizationDictionaries(std::string_view locDataResPath) {
  const auto started = std::chrono::steady_clock::now();
  State& state = _state ? *_state : Instance();
  engine::Log::Info("Loading Localization: " + std::string(locDataResPath));
  // The old texts go before the new folder is looked up, so a load that returns false leaves none
  // at all.
  ClearLocalization();

  const std::string failText = "LoadLocalizationDictionaries ERROR, locDataResName == " + std::string(locDataResPath);
  const auto folder = engine::Engine::Current().Resources().ResolveFolder(locDataResPath);
  if (!folder) {
    engine::Log::Error(failText);
    return false;
  }
  const auto data = MyLocalizationData::LoadFolder(*folder, locDataResPath);
  if (!data) {
    engine::Log::Error(failText + " (" + data.error().ToString() + ")");
    return false;
  }
  // Faults listed here do not stop the load; what was read well is still filled in.
  for (const engine::Error& skipped : data->skipped)
    engine::Log::Error("LoadLocalizationDictionaries ERROR, " + skipped.ToString() + "; left out");
  Fill(state, *data, locDataResPath);
  const std::chrono::duration<float> elapsed = std::chrono::steady_clock::now() - started;
  engine::Log::Info("LoadLocalizationDictionaries() done, time: " + engine::FloatToString(elapsed.count()));
  return true;
}

void MyLocalization::Fill(State& state, const MyLocalizationData& data, std::string_view assetName) {
  // A duplicate is left out (the first one counts), so it costs only its table, column or row.
  auto duplicate = [](std::string_view what, std::string_view name, const std::string& file, int line) {
    engine::Log::Error("LoadLocalizationDictionaries ERROR, duplicate " + std::string(what) + ": " + std::string(name) +
                       " (" + file + ":" + std::to_string(line) + "); left out");
  };
  for (const auto& sheet : data.GoogleSheets) {
    engine::Log::Info("Load Section: " + sheet.Name);
    // try_emplace leaves an existing entry untouched, which is what makes the first one count at
    // all three levels. A second sheet named "UI" is passed over whole, even where its tokens are
    // new.
    auto [section, addedSection] = state.localizationDict.try_emplace(sheet.Name);
    if (!addedSection) {
      duplicate("section", sheet.Name, std::string(assetName) + "/sheets.csv", sheet.sourceLine);
      continue;
    }
    // Kept per sheet, since the line numbers in it belong to that sheet's file.
    std::set<int> duplicateRows;  // a row is named once, not once per language
    for (const auto& list : sheet.LanguageList) {
      engine::Log::Info("Load Language: " + list.Language);
      // Compared as codes and not as text, so a column "en" after "EN" is a duplicate.
      auto [language, addedLanguage] = section->second.try_emplace(StringToLangCode(list.Language));
      if (!addedLanguage) {
        duplicate("language", list.Language, sheet.sourceFile, 1);
        continue;
      }
      for (const auto& value : list.LocalizedValues)
        if (!language->second.try_emplace(value.Token, value.Value).second && duplicateRows.insert(value.sourceLine).second)
          duplicate("token", value.Token, sheet.sourceFile, value.sourceLine);
    }
  }
}

void MyLocalization::ClearLocalization() {
  if (_state) _state->localizationDict.clear();
}

// Never fails: an unknown name is logged and read as EN, so a caller that must tell the two apart
// needs ParseLangCode.
LangCode MyLocalization::StringToLangCode(std::string_view name) {
  if (auto code = ParseLangCode(name)) return *code;
  engine::Log::Error("StringToLangCode(), language not found: " + std::string(name));
  return LangCode::EN;
}

// A missing section or language counts as 0 and is not logged, unlike in a lookup.
int MyLocalization::TokenCount(std::string_view section, LangCode langCode) {
  const State& state = Instance();
  auto s = state.localizationDict.find(std::string(section));
  if (s == state.localizationDict.end()) return 0;
  auto l = s->second.find(langCode);
  return l == s->second.end() ? 0 : static_cast<int>(l->second.size());
}

// Drops texts, language and listeners together; the next use builds the state and loads the folder
// again.
void MyLocalization::ResetForTests() { _state.reset(); }

}  // namespace app

