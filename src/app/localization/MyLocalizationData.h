#pragma once
// The localization data asset of a product family: one sheet per section, one language list
// per language column, one value per token. On disk it is a folder of the resource tree holding
// sheets.csv (header Name,SheetId; rows in load order) and one <Name>.csv per sheet (header
// Token,EN,RU,...; one row per token). Values are kept exactly as written.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"

namespace app {

struct MyLocalizationData {
  struct LocalizedValue {
    std::string Token;
    std::string Value;
    int sourceLine = 0;  // line of the row in the sheet's file (for error reports)
  };

  struct LanguageList {
    std::string Language;
    std::vector<LocalizedValue> LocalizedValues;
  };

  struct GoogleSheet {
    std::string Name;
    int SheetId = 0;
    std::vector<MyLocalizationData::LanguageList> LanguageList;
    std::string sourceFile;  // "<asset>/<Name>.csv", for error reports
    int sourceLine = 0;      // line of the sheet's row in "<asset>/sheets.csv"
  };

  // The authoring address of one sheet's CSV export ({0} table id, {1} sheet id); not used at
  // run time.
  static constexpr std::string_view UrlPattern = "https://sheets.quandrel.example/tables/{0}/export?format=csv&gid={1}";

  std::string GoogleTableId;
  std::vector<GoogleSheet> GoogleSheets;
  // What the load left out, each with its file and line: a bad row costs only that row, a table
  // that cannot be read (missing, no header) only that table.
  std::vector<engine::Error> skipped;

  // Reads the asset folder `folder`; `assetName` prefixes the file names in error texts
  // ("MyLocalizationData_Tavimo/Cards.csv:12: ..."). An error only when the list of tables,
  // sheets.csv, is missing or has no usable header.
  static engine::Result<MyLocalizationData> LoadFolder(const std::filesystem::path& folder, std::string_view assetName);
};

}  // namespace app
