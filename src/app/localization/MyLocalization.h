#pragma once
// The localization store: the current language with its inner change event, and every text of
// the running product's localization data (all sections, all languages) in memory. It
// initialises itself on first use: language EN, then the product's data asset is loaded. A
// lookup never fails: a missing section, language or token logs an error and gives "#" + key + "#".
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Event.h"
#include "app/localization/LangCode.h"

namespace app {

struct MyLocalizationData;

class MyLocalization {
 public:
  static LangCode Language();
  // Stores a different language and runs the inner event; the same language does nothing.
  static void SetLanguage(LangCode langCode);
  static engine::Event<>& OnLanguageChanged();

  static std::string GetLocalizedString(std::string_view token, LangCode langCode, std::string_view section);
  static std::string GetLocalizedString(std::string_view token);
  static std::string GetLocalizedString(std::string_view token, std::string_view section);

  // Loads the data asset (a folder of the resource tree) into the store. Each table loads on
  // its own: a malformed row, or a duplicate section, language or token, costs only itself, a
  // table that cannot be read only that table, each with one error line naming the file and the
  // line. False, with the error and the store empty, only when the asset or its list of tables
  // (sheets.csv) is missing or unusable.
  static bool LoadLocalizationDictionaries(std::string_view locDataResPath);
  static void ClearLocalization();
  static LangCode StringToLangCode(std::string_view name);
  static void CheckLocalization() {}

  // The data asset of a product id, or nothing (ids above 5 have none).
  static std::optional<std::string_view> AssetPathForProduct(int productId);
  // Number of tokens of a section and language (0 when either is missing).
  static int TokenCount(std::string_view section, LangCode langCode);

  static void ResetForTests();

 private:
  using TokenMap = std::unordered_map<std::string, std::string>;
  using SectionMap = std::map<LangCode, TokenMap>;
  struct State {
    LangCode langCode = LangCode::EN;
    engine::Event<> onLanguageChanged;
    std::unordered_map<std::string, SectionMap> localizationDict;
  };
  static State& Instance();
  static void Fill(State& state, const MyLocalizationData& data, std::string_view assetName);
  static std::optional<State> _state;
};

}  // namespace app
