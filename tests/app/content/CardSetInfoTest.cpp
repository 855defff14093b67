/*
 * Checks that loading a card set by its id fills the record from the right row of the catalogue
 * and leaves the other fields as they were. The main test drives a table of expected rows through
 * both editions, starting each time from a record filled with marker values, so an untouched field
 * can be told from a written one. The remaining tests cover the computed advert set, unknown ids,
 * repeated loads into one record and the localized name. The current product and language have to
 * be chosen before a set is loaded or named.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/ads/FakeInstalledApps.h"
#include "app/content/CardSetInfo.h"
#include "app/content/StudyCards.h"
#include "app/localization/MyLang.h"
#include "engine/Log.h"
#include "app/settings/CoreWorld.h"

using app::AppInfo;
using app::CardSetInfo;
using app::StudyCards;
using ID = app::AppInfo::ID;
using T = app::StudyCards::TableId;

namespace {

// What one row of the catalogue sets; nothing means the field keeps its earlier value.
struct Expect {
  const char* id;
  const char* path;
  // Full and free are the editions of the product; the test picks one of the pair by the current
  // product.
  std::optional<T> full = {}, free = {};  // nothing: no list
  const char* mainKey = "";
  std::optional<bool> demoFull = {}, demoFree = {};
  std::optional<int> scrollFull = {}, scrollFree = {};
  std::optional<ID> autoStart = {};
  // No row gives this a value, so the test demands that each of them leaves the advert mark alone.
  std::optional<bool> adSet = {};
};

// Trailing fields left out of a row fall back to "unchanged". Insects, for example, expects demo
// false and scroll 0 in the full edition, but demo true and scroll 1 in the free one.
const Expect ROWS[] = {
    {"AnimalsHome", "AnimalsHome", T::animalsHomeEx, T::animalsHome, "animals_home"},
    {"AnimalsForest", "AnimalsForest", T::animalsForestEx, T::animalsForest, "animals_forest"},
    {"AnimalsWorld", "AnimalsWorld", T::animalsWorldEx, T::animalsWorld, "animals_world"},
    {"Birds", "Birds", T::animalsBirds, T::animalsFreeDemo, "birds", false, true, 0, 0},
    {"Insects", "Insects", T::animalsInsects, T::animalsFreeDemo, "insects", false, true, 0, 1},
    {"Underwater", "Underwater", T::animalsUnderwater, T::animalsFreeDemo, "underwater", false, true, 0, 2},
    {"zTavimoFull", "zTavimo", T::demoCardsTavimoFullDemo, T::demoCardsTavimoFullDemo, "zTavimo", true, true, {}, {},
     ID::TavimoEx},
    {"zTavimoFree", "zTavimoFree", T::demoCardsTavimoFreeDemo, T::demoCardsTavimoFreeDemo, "zTavimoFree", true, true, {},
     {}, ID::TavimoFree},
    {"zBrennic", "zBrennic", T::demoCardsBrennic, T::demoCardsBrennic, "zBrennic", true, true, {}, {}, ID::Brennic},
    {"zSolvey", "zSolvey", T::demoCardsSolvey, T::demoCardsSolvey, "zSolvey", true, true, {}, {}, ID::Solvey},
    {"zDellora", "zDellora", T::demoCardsDelloraFullDemo, T::demoCardsDelloraFullDemo, "zDellora", true, true, {}, {},
     ID::Dellora},
    {"zKirrun", "zKirrun", T::demoCardsKirrun, T::demoCardsKirrun, "zKirrun", true, true, {}, {}, ID::Kirrun},
    {"zMureth", "zMureth", T::demoCardsMurethDemo, T::demoCardsMurethDemo, "zMureth", true, true, {}, {},
     ID::MurethFree},
    {"zFandrow", "zFandrow", {}, {}, "zFandrow", true, true, {}, {}, ID::Fandrow},
    {"zYoskel", "zYoskel", {}, {}, "zYoskel", true, true, {}, {}, ID::Yoskel},
};

class CardSetCatalogue : public ::testing::Test {
 protected:
  // The body runs after the core member has been built, so the fake list of installed apps is set
  // on a prepared core.
  CardSetCatalogue() { AppInfo::SetInstalledApps(std::make_shared<core_test::FakeInstalledApps>()); }
  core_test::CoreWorld core;
};

// A record filled with values no row sets, to see what a row leaves alone.
CardSetInfo Stale(bool flags) {
  CardSetInfo stale;
  stale.resourcePath = "stale";
  stale.isDemoCardset = flags;
  stale.isAdCardset = flags;
  stale.autoStartAppId = ID::Wembrick;
  // 7 and Wembrick occur in no row, so finding them after a load proves that the field was not
  // written.
  stale.autoScrollIdx = 7;
  return stale;
}

TEST_F(CardSetCatalogue, LoadByIdSetsExactlyTheFieldsOfItsRowInBothEditions) {
  // Two editions, fifteen rows and two flag settings make sixty loads.
  for (const bool full : {false, true}) {
    AppInfo::SetCurrentProductForTests(full ? ID::TavimoEx : ID::TavimoFree);
    for (const Expect& e : ROWS) {
      // Both flag values are needed: starting from false alone, a row that writes false would look
      // the same as a row that leaves the flag untouched.
      for (const bool flags : {false, true}) {
        SCOPED_TRACE(std::string(e.id) + (full ? " full" : " free") + (flags ? " set" : " clear"));
        CardSetInfo set = Stale(flags);
        EXPECT_TRUE(set.LoadById(e.id));
        EXPECT_EQ(set.resourcePath, e.path);
        const auto table = full ? e.full : e.free;
        if (table)
          EXPECT_EQ(set.cardSet, StudyCards::Get(*table));
        else
          EXPECT_EQ(set.cardSet, nullptr);
        EXPECT_EQ(set.mainCardInfo.resName(), e.mainKey);
        // Birds in the full edition must give false whatever the flag was, while AnimalsHome must
        // give back the flag it started with.
        EXPECT_EQ(set.isDemoCardset, (full ? e.demoFull : e.demoFree).value_or(flags));
        EXPECT_EQ(set.autoScrollIdx, (full ? e.scrollFull : e.scrollFree).value_or(7));
        EXPECT_EQ(set.autoStartAppId, e.autoStart.value_or(ID::Wembrick));
        EXPECT_EQ(set.isAdCardset, e.adSet.value_or(flags));
      }
    }
  }
}

TEST_F(CardSetCatalogue, TheMoreAppsSetComputesItsAdvertCards) {
  // The flags start false and the app id starts as Wembrick, so each value checked below has to be
  // written by the load.
  CardSetInfo set = Stale(false);
  set.LoadById("zMoreApps");
  EXPECT_EQ(set.resourcePath, "zMoreApps");
  EXPECT_TRUE(set.isDemoCardset);
  EXPECT_TRUE(set.isAdCardset);
  EXPECT_EQ(set.autoStartAppId, ID::NOT_DEFINED);
  EXPECT_EQ(set.Cards().size(), 4u);
}

TEST_F(CardSetCatalogue, AnUnknownIdIsLoggedAndGivesTheForestAnimalsInEitherEdition) {
  for (const ID product : {ID::TavimoFree, ID::TavimoEx}) {
    AppInfo::SetCurrentProductForTests(product);
    engine::LogCapture log;
    // Ids are case-sensitive: "animalshome" does not match "AnimalsHome" and falls back to the
    // forest set.
    CardSetInfo set("animalshome");
    EXPECT_TRUE(log.HasLine("CardSetInfo.LoadById: unknown id = animalshome"));
    EXPECT_EQ(set.resourcePath, "AnimalsForest") << AppInfo::IdName(product);
  }
  engine::LogCapture log;
  CardSetInfo none("");
  EXPECT_TRUE(log.HasLine("CardSetInfo.LoadById: unknown id = "));
}

TEST_F(CardSetCatalogue, TheFreeDemoSetsShareOneTableAndSelectTheirOwnCard) {
  CardSetInfo set("Birds");
  EXPECT_EQ(set.Cards().size(), 3u);
  EXPECT_TRUE(set.isDemoCardset);
  // The same record is loaded again and again on purpose. The scroll goes from 1 for Insects,
  // through AnimalsHome which leaves it at 1, to 2 for Underwater.
  set.LoadById("Insects");
  EXPECT_EQ(set.autoScrollIdx, 1);
  set.LoadById("AnimalsHome");  // a set of both editions keeps the scroll and the demo mark
  EXPECT_EQ(set.autoScrollIdx, 1);
  EXPECT_TRUE(set.isDemoCardset);
  set.LoadById("Underwater");
  EXPECT_EQ(set.autoScrollIdx, 2);
  // This set has no card table, and Cards() must then give an empty list.
  EXPECT_EQ(CardSetInfo("zFandrow").Cards().size(), 0u);
}

TEST_F(CardSetCatalogue, TheSetNameIsTheWholeLocalizedEntryOfTheMainCard) {
  EXPECT_EQ(CardSetInfo("AnimalsHome").name(), "Farm animals");
  // The name follows the current language, so the same id yields the Russian text after the
  // switch.
  app::MyLang::SetLanguage(app::LangCode::RU);
  EXPECT_EQ(CardSetInfo("AnimalsHome").name(), "Домашние животные");
}

}  // namespace
