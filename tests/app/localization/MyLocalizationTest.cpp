/*
 * Loads localization tables from files and checks both the lookups and the way damaged tables are
 * reported. The tables are read on the first lookup and then kept for the life of the process. A
 * test therefore writes its files and starts its log capture before that lookup, and resets the
 * process state to load again. The fixture's tests use tables of their own; the last test loads
 * those of the repository and expects them to be free of errors.
 */
#include <gtest/gtest.h>

#include "app/launch/ProcessState.h"
#include "app/ads/AppInfo.h"
#include "app/localization/MyLang.h"
#include "app/localization/MyLocalization.h"
#include "engine/Log.h"
#include "app/settings/CoreWorld.h"

using app::LangCode;
using app::MyLocalization;
using core_test::CoreWorld;
using core_test::CoreWorldOptions;

namespace {

// Turns off the repository's tables, so that a test sees nothing but what it writes itself.
CoreWorldOptions OwnTables() {
  CoreWorldOptions options;
  options.repoLocalization = false;
  return options;
}

class LocalizationTables : public ::testing::Test {
 protected:
  LocalizationTables() : core(OwnTables()) {}
  // Writes the list of tables and the interface table. The card table is written only when some
  // text is given for it, so leaving it out leaves that file as it was.
  void Write(std::string_view sheets, std::string_view ui, std::string_view cards = "") {
    core.WriteAsset("MyLocalizationData_Tavimo/sheets.csv", sheets);
    core.WriteAsset("MyLocalizationData_Tavimo/UI.csv", ui);
    if (!cards.empty()) core.WriteAsset("MyLocalizationData_Tavimo/Cards.csv", cards);
  }
  CoreWorld core;
};

// Sections are loaded in the order of the list and languages in the order of the columns. Cards
// has no RU column, so it logs EN alone.
TEST_F(LocalizationTables, TheLoadLogsEverySectionAndLanguageInOrder) {
  Write("Name,SheetId\nUI,0\nCards,1\n", "Token,EN,RU\nOPEN,Open,Открыть\n", "Token,EN\ndog,Dog\n");
  engine::LogCapture log;
  // This first lookup triggers the load, so the capture has to exist before it.
  EXPECT_EQ(MyLocalization::GetLocalizedString("OPEN"), "Open");
  const auto lines = log.Lines();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Loading Localization: MyLocalizationData_Tavimo");
  EXPECT_EQ(lines[1], "Load Section: UI");
  EXPECT_EQ(lines[2], "Load Language: EN");
  EXPECT_EQ(lines[3], "Load Language: RU");
  EXPECT_EQ(lines[4], "Load Section: Cards");
  EXPECT_EQ(lines[5], "Load Language: EN");
  EXPECT_TRUE(lines[6].starts_with("LoadLocalizationDictionaries() done, time: ")) << lines[6];
}

TEST_F(LocalizationTables, LookupsTrimTheValueAndFrameAMissingTextWithHashes) {
  // Covers spaces inside quotes, a value with a line break and a comma, and a value whose own
  // quotes are doubled in the file.
  Write("Name,SheetId\nUI,0\nCards,1\n",
        "Token,EN,RU\nOPEN,\"  Open \",Открыть\nMULTI,\"one\ntwo, three\",\"\"\"quoted\"\"\"\n",
        "Token,EN\ndog,Dog @ RU\n");
  EXPECT_EQ(MyLocalization::GetLocalizedString("OPEN"), "Open");
  EXPECT_EQ(MyLocalization::GetLocalizedString("MULTI"), "one\ntwo, three");
  EXPECT_EQ(MyLocalization::GetLocalizedString("MULTI", LangCode::RU, "UI"), "\"quoted\"");
  // The text after the "@" has no special meaning here and comes back unchanged.
  EXPECT_EQ(MyLocalization::GetLocalizedString("dog", "Cards"), "Dog @ RU");
  engine::LogCapture log;
  // OPEN exists in the UI section, but a lookup does not go on to other sections.
  EXPECT_EQ(MyLocalization::GetLocalizedString("OPEN", "Cards"), "#OPEN#");
  EXPECT_TRUE(log.HasLine("EN/OPEN >> token not found: OPEN in section Cards")) << log.Lines()[0];
  // Cards has no Russian column, and the lookup does not fall back to the English text.
  EXPECT_EQ(MyLocalization::GetLocalizedString("dog", LangCode::RU, "Cards"), "#dog#");
  EXPECT_EQ(MyLocalization::GetLocalizedString("dog", LangCode::EN, "Nothing"), "#dog#");
  // A row counts once, even if its value spans two lines.
  EXPECT_EQ(MyLocalization::TokenCount("UI", LangCode::RU), 2);
}

// A damaged table (a half-written file, a slip in a spreadsheet) must not leave a child's menu
// showing #SELECT_ALBUM#: each bad row, column or table is left out with one line naming the file
// and the line, and everything else loads.
TEST_F(LocalizationTables, ABadRowColumnOrTableCostsOnlyItselfWithOneLineNamingTheFileAndLine) {
  // One damaged set of tables, the log line it must cause, and the texts that must still load or
  // be left out.
  struct Case {
    const char* sheets;
    const char* ui;
    const char* error;
    std::vector<std::pair<const char*, const char*>> loaded;  // token, English text ("#token#": left out)
  };
  const Case cases[] = {
      {"Name,SheetId\nUI,0\nUI,1\nCards,2\n", "Token,EN\nOPEN,Open\n",
       "LoadLocalizationDictionaries ERROR, duplicate section: UI (MyLocalizationData_Tavimo/sheets.csv:3); left out",
       {{"OPEN", "Open"}}},
      {"Name,SheetId\nUI,0\n", "Token,EN,RU,en\nOPEN,Open,Открыть,Again\n",
       "LoadLocalizationDictionaries ERROR, duplicate language: en (MyLocalizationData_Tavimo/UI.csv:1); left out",
       {{"OPEN", "Open"}}},
      {"Name,SheetId\nUI,0\n", "Token,EN,RU\nOPEN,Open,Открыть\n\"TWO\nLINES\",x,y\nOPEN,Again,Снова\n",
       "LoadLocalizationDictionaries ERROR, duplicate token: OPEN (MyLocalizationData_Tavimo/UI.csv:5); left out",
       {{"OPEN", "Open"}, {"TWO\nLINES", "x"}}},
      {"Name,SheetId\nUI,0\n", "Token,EN,XX\nOPEN,Open,Open\n",
       "LoadLocalizationDictionaries ERROR, duplicate language: XX (MyLocalizationData_Tavimo/UI.csv:1); left out",
       {{"OPEN", "Open"}}},
      {"Name,SheetId\nUI,0\n", "Token,EN\nCLOSE,Close\nOPEN,\"Open\nBACK,Back\n",
       "LoadLocalizationDictionaries ERROR, MyLocalizationData_Tavimo/UI.csv:3: unterminated quoted field; left out",
       {{"CLOSE", "Close"}, {"OPEN", "#OPEN#"}, {"BACK", "Back"}}},
      {"Name,SheetId\nUI,0\n", "Token,EN,RU\nOPEN,Open\nCLOSE,Close,Закрыть\n",
       "LoadLocalizationDictionaries ERROR, MyLocalizationData_Tavimo/UI.csv:2: expected 3 fields, found 2; left out",
       {{"OPEN", "#OPEN#"}, {"CLOSE", "Close"}}},
      {"Name,SheetId\nMissing,0\nUI,1\n", "Token,EN\nOPEN,Open\n",
       "LoadLocalizationDictionaries ERROR, MyLocalizationData_Tavimo/Missing.csv: missing; left out", {{"OPEN", "Open"}}},
      {"Name,SheetId\nUI,x\nUI,1\n", "Token,EN\nOPEN,Open\n",
       "LoadLocalizationDictionaries ERROR, MyLocalizationData_Tavimo/sheets.csv:2: SheetId is no whole number; left out",
       {{"OPEN", "Open"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // Tables are loaded once per process, so without the reset the second case would still see the
    // texts of the first.
    app::ResetProcessState();
    Write(c.sheets, c.ui);
    engine::LogCapture log;
    // The first of these lookups loads the tables, inside the capture.
    for (const auto& [token, text] : c.loaded) EXPECT_EQ(MyLocalization::GetLocalizedString(token), text) << token;
    // Counts this one message only, so a case may log other lines as well.
    EXPECT_EQ(log.Count(c.error), 1);
    EXPECT_TRUE(log.Contains("LoadLocalizationDictionaries() done, time: "));
  }
}

TEST_F(LocalizationTables, AHalfWrittenCardsTableLeavesTheInterfaceTextsAndItsEarlierRows) {
  Write("Name,SheetId\nUI,0\nCards,1\n", "Token,EN,RU\nSELECT_ALBUM,Select an album,Выбери альбом\n",
        "Token,EN,RU\ndog,Dog,Собака\ncat,Cat,\"Ко");  // the file ends in the middle of a row
  engine::LogCapture log;
  EXPECT_EQ(MyLocalization::GetLocalizedString("SELECT_ALBUM", LangCode::RU, "UI"), "Выбери альбом");
  EXPECT_EQ(MyLocalization::GetLocalizedString("dog", LangCode::RU, "Cards"), "Собака");
  // The English text of the cut row was complete, yet the row is dropped as a whole instead of
  // loading in part.
  EXPECT_EQ(MyLocalization::GetLocalizedString("cat", LangCode::EN, "Cards"), "#cat#");
  EXPECT_EQ(log.Count("LoadLocalizationDictionaries ERROR, MyLocalizationData_Tavimo/Cards.csv:3: unterminated quoted "
                      "field; left out"),
            1);
}

TEST_F(LocalizationTables, WithoutItsListOfTablesTheAssetFailsWholeNamingTheFile) {
  // Semicolons make the header a single field, which does not match the required one.
  Write("Name;SheetId\nUI;0\n", "Token,EN\nOPEN,Open\n");
  engine::LogCapture log;
  EXPECT_EQ(MyLocalization::GetLocalizedString("OPEN"), "#OPEN#");
  EXPECT_TRUE(log.HasLine("LoadLocalizationDictionaries ERROR, locDataResName == MyLocalizationData_Tavimo "
                          "(MyLocalizationData_Tavimo/sheets.csv:1: the header must be Name,SheetId)"));
  // The interface table itself is well formed, but without a valid list it is not loaded at all.
  EXPECT_EQ(MyLocalization::TokenCount("UI", LangCode::EN), 0);
}

TEST_F(LocalizationTables, AnUnknownLanguageColumnIsLoadedAsEnglishAfterAnError) {
  // There is no EN column here, so the unknown one can take the place of English. Next to an EN
  // column it would be left out as a duplicate.
  Write("Name,SheetId\nUI,0\n", "Token,RU,Klingon\nOPEN,Открыть,Qoy\n");
  engine::LogCapture log;
  EXPECT_EQ(MyLocalization::GetLocalizedString("OPEN", LangCode::EN, "UI"), "Qoy");
  EXPECT_TRUE(log.HasLine("StringToLangCode(), language not found: Klingon"));
}

TEST_F(LocalizationTables, AMissingAssetLogsTheErrorAndEveryLookupGivesTheFramedKey) {
  // The test writes no table, so even the list is absent, and the error names only the asset.
  engine::LogCapture log;
  EXPECT_EQ(MyLocalization::GetLocalizedString("OPEN"), "#OPEN#");
  EXPECT_TRUE(log.HasLine("LoadLocalizationDictionaries ERROR, locDataResName == MyLocalizationData_Tavimo"));
}

TEST(LocalizationAssets, EachProductLoadsItsFamilysAssetAndProductsAboveFiveHaveNone) {
  // Products share an asset in pairs: 0 and 1, 2 and 3, 4 and 5.
  const std::pair<int, const char*> cases[] = {{0, "MyLocalizationData_Tavimo"},  {1, "MyLocalizationData_Tavimo"},
                                               {2, "MyLocalizationData_Brennic"}, {3, "MyLocalizationData_Brennic"},
                                               {4, "MyLocalizationData_Dellora"}, {5, "MyLocalizationData_Dellora"}};
  for (const auto& [id, asset] : cases) EXPECT_EQ(MyLocalization::AssetPathForProduct(id), asset) << id;
  // From 6 on the result is empty, which the test reads as false.
  EXPECT_FALSE(MyLocalization::AssetPathForProduct(6));
  EXPECT_FALSE(MyLocalization::AssetPathForProduct(23));

  CoreWorld core;
  app::AppInfo::SetCurrentProductForTests(app::AppInfo::ID::Solvey);
  {
    engine::LogCapture log;
    // Called only for its side effect of loading the tables.
    MyLocalization::Language();
    EXPECT_TRUE(log.HasLine("Loading Localization: MyLocalizationData_Brennic"));
  }
  // Without the reset, the tables already loaded for the previous product would stay in use. The
  // product is chosen after it, so that the reset cannot undo the choice.
  app::ResetProcessState();
  app::AppInfo::SetCurrentProductForTests(app::AppInfo::ID::TavimoExBetaTest);
  engine::LogCapture log;
  EXPECT_EQ(MyLocalization::GetLocalizedString("OPEN"), "#OPEN#");
  EXPECT_TRUE(log.HasLine("***** NO LOCALIZATION INFO ******"));
}

TEST(LocalizationAssets, TheRepositoryTablesLoadCompletelyInEveryLanguage) {
  CoreWorld core;
  // Created before the first lookup, so the check for errors at the end covers the entire load.
  engine::LogCapture log;
  for (int i = 0; i < app::LANG_CODE_COUNT; ++i) {
    const auto lang = static_cast<LangCode>(i);
    // The limits are rough lower bounds, not exact counts, so adding texts does not break the
    // test, while a language that is empty or cut short does.
    EXPECT_GT(MyLocalization::TokenCount("UI", lang), 50) << i;
    EXPECT_GT(MyLocalization::TokenCount("Cards", lang), 100) << i;
  }
  EXPECT_EQ(app::MyLang::Get("SELECT_ALBUM", LangCode::RU, app::LangSection::UI), "Выбери альбом");
  // Any line with ERROR fails the test, so a single dropped row in the repository's tables is
  // noticed even when the counts are still high enough.
  for (const auto& line : log.Lines()) EXPECT_FALSE(line.find("ERROR") != std::string::npos) << line;
}

}  // namespace
