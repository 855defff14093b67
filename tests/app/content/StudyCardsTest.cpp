/*
 * Checks the built-in card tables and the advert cards computed from them. The first group reads
 * the shared tables and compares their keys, framing values, categories and demo markers with
 * fixed expectations or with the localization data. The second group changes the language, the
 * product and the installed apps, then asks for a new advert list. The tables are process-wide and
 * can be modified through the pointers they hand out, so tests without a fixture reset the process
 * state when they finish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "app/launch/ProcessState.h"
#include "app/ads/FakeInstalledApps.h"
#include "app/content/StudyCards.h"
#include "app/localization/MyLang.h"
#include "app/settings/CoreWorld.h"
#include "engine/Log.h"

using app::AppInfo;
using app::StudyCardInfo;
using app::StudyCards;
using ID = app::AppInfo::ID;
using Kind = app::DemoCardInfo::MessageKind;
using T = app::StudyCards::TableId;
using engine::Vector3;

namespace {

// The order of the table is kept, so comparing two of these lists also compares the order of the
// cards.
std::vector<std::string> Keys(T table) {
  std::vector<std::string> keys;
  for (const auto& card : *StudyCards::Get(table)) keys.push_back(card->resNameImageSound());
  return keys;
}

// Gives a reference into the shared table, not a copy. An unknown key throws, so a mistyped key
// fails the test instead of matching something else.
const StudyCardInfo& Card(T table, std::string_view key) {
  for (const auto& card : *StudyCards::Get(table))
    if (card->resNameImageSound() == key) return *card;
  throw std::runtime_error("no card " + std::string(key));
}

// Invariants of the tables against the other sources of card data: every card is named in every
// language of the localization table (a mistyped key would show "#key#"), and the free edition of
// a set shows no card that its full edition lacks. The promotion sets of Brennic and Dellora (shown
// by the full edition) name sets that the table has no names for, and the content build makes
// neither folder, nor those of the sets that advertise this app: they are left out.
TEST(StudyCards, EveryCardIsNamedInEveryLanguage) {
  core_test::CoreWorld core;
  // The capture has to be in place before the lookups, because the evidence is the log: the text
  // each lookup returns is not used.
  engine::LogCapture log;
  const T unbuilt[] = {T::demoCardsBrennic, T::demoCardsDelloraFullDemo, T::demoCardsTavimoFreeDemo,
                       T::demoCardsTavimoFullDemo};
  // Going by number over the whole enumeration means that a new table is checked as soon as it
  // counts in TABLE_COUNT.
  for (int t = 0; t < StudyCards::TABLE_COUNT; ++t) {
    if (std::find(std::begin(unbuilt), std::end(unbuilt), static_cast<T>(t)) != std::end(unbuilt)) continue;
    for (const auto& card : *StudyCards::Get(static_cast<T>(t)))
      for (int language = 0; language < app::LANG_CODE_COUNT; ++language)
        app::MyLang::Get(card->resName(), static_cast<app::LangCode>(language), app::LangSection::Cards);
  }
  for (const std::string& line : log.Lines())
    if (line.find("token not found") != std::string::npos) ADD_FAILURE() << line;
}

TEST(StudyCards, TheFreeEditionOfASetShowsOnlyCardsOfItsFullEdition) {
  // The check goes one way: the full edition may have cards that the free one lacks.
  for (const auto& [free, full] : {std::pair{T::animalsHome, T::animalsHomeEx}, std::pair{T::animalsForest, T::animalsForestEx},
                                   std::pair{T::animalsWorld, T::animalsWorldEx}}) {
    const std::vector<std::string> fullKeys = Keys(full);
    for (const std::string& key : Keys(free))
      EXPECT_NE(std::find(fullKeys.begin(), fullKeys.end(), key), fullKeys.end()) << key;
  }
  app::ResetProcessState();
}

TEST(StudyCards, TheFreeProductsTablesHoldTheirKeysInOrder) {
  // The lists are compared whole, so an added, missing or moved card fails.
  EXPECT_EQ(Keys(T::animalsHome),
            (std::vector<std::string>{"dog", "cat", "horse", "cow", "goat", "pig", "rabbit", "sheep", "donkey", "chicken",
                                      "rooster", "camel", "guineapig", "hamster", "turkey", "lama", "goose", "duck"}));
  EXPECT_EQ(Keys(T::animalsForest),
            (std::vector<std::string>{"wolf", "bear", "fox", "hare", "lynx", "moose", "mouse", "raccoon", "hedgehog",
                                      "rat", "boar", "squirrel", "polecat", "deer", "badger", "otter"}));
  EXPECT_EQ(Keys(T::animalsWorld),
            (std::vector<std::string>{"tiger", "elephant", "polarbear", "walrus", "sealion", "bat", "lion", "koala",
                                      "kangaroo", "zebra", "giraffe", "monkey", "panda", "rhinoceros", "hippo",
                                      "crocodile"}));
  EXPECT_EQ(Keys(T::demoCardsMurethDemo), (std::vector<std::string>{"zMureth", "mu1", "mu2", "mu3", "mu4", "mu5"}));
  app::ResetProcessState();
}

TEST(StudyCards, TheQuotedFramingValuesAreExact) {
  struct Case {
    T table;
    const char* key;
    Vector3 center, scale;
  };
  // The editions do not share their framing. "pig" is the same in both tables, but "sealion" is
  // shifted just in the free one and "wolf" has its value just in the full one, so a value must
  // not be copied across without care.
  const Case cases[] = {
      {T::animalsHome, "pig", {-6.967f, -8.561f, 1.6f}, {}},
      {T::animalsHomeEx, "pig", {-6.967f, -8.561f, 1.6f}, {}},
      {T::animalsWorld, "sealion", {1.991f, -31.458f, 0}, {}},
      {T::animalsWorldEx, "sealion", {}, {}},
      {T::animalsForestEx, "wolf", {0, 0, 1.777f}, {}},
      {T::animalsForest, "wolf", {}, {}},
      {T::animalsWorld, "bat", {}, {0, 0.08f, 0.6f}},
      {T::demoCardsKirrun, "zKirrun", {}, {0, 0.08f, 0.77f}},
      {T::demoCardsMurethDemo, "mu3", {}, {0, 0.08f, 0.77f}},
      {T::animalsHome, "dog", {}, {}},
  };
  for (const Case& c : cases) {
    const StudyCardInfo& card = Card(c.table, c.key);
    // Exact comparison works because both sides come from the same float literals, with no
    // arithmetic between them.
    EXPECT_EQ(card.imageCenter, c.center) << c.key;
    EXPECT_EQ(card.scaleFactor, c.scale) << c.key;
  }
  // For this card it is enough that some framing is set; the numbers are left open.
  EXPECT_NE(Card(T::animalsHome, "rabbit").imageCenter, Vector3());
  app::ResetProcessState();
}

TEST(StudyCards, RecordsCarryCategoriesAndDemoMarkers) {
  // The category can be the key of another card: "moose" is filed under "deer", while most cards
  // checked here leave it empty.
  EXPECT_EQ(Card(T::animalsForest, "moose").examCategory, "deer");
  EXPECT_EQ(Card(T::animalsHome, "dog").examCategory, "");
  EXPECT_FALSE(Card(T::animalsHome, "dog").demoCardInfo.isDemoCard);

  struct Case {
    T table;
    const char* key;
    Kind kind;
    ID app;
    const char* path;
  };
  // The path names the folder that holds the card's files and need not match its key:
  // "animals_world" is looked up in "zTavimoFree" and "mu5" in "zMureth".
  const Case demos[] = {{T::animalsFreeDemo, "insects", Kind::msgFullVersion, ID::TavimoEx, "Insects"},
                        {T::demoCardsTavimoFreeDemo, "zTavimoFree", Kind::msgNone, ID::TavimoFree, "zTavimoFree"},
                        {T::demoCardsTavimoFreeDemo, "animals_world", Kind::msgNewApplication, ID::TavimoFree, "zTavimoFree"},
                        {T::demoCardsMurethDemo, "mu5", Kind::msgNone, ID::MurethFree, "zMureth"}};
  for (const Case& c : demos) {
    const auto& demo = Card(c.table, c.key).demoCardInfo;
    EXPECT_TRUE(demo.isDemoCard) << c.key;
    EXPECT_EQ(demo.demoMessageKind, c.kind) << c.key;
    EXPECT_EQ(demo.demoAppId, c.app) << c.key;
    EXPECT_EQ(demo.demoResourcePath, c.path) << c.key;
  }
  app::ResetProcessState();
}

TEST(StudyCards, TheTablesAreSharedSoAChangeIsSeenByEveryLaterUser) {
  // The write goes through the table's own pointer, so the set built on the next line sees it.
  StudyCards::Get(T::animalsHome)->front()->imageCopyright.author = "someone";
  EXPECT_EQ(app::CardSetInfo("AnimalsHome").Cards().front()->imageCopyright.author, "someone");
  // Without this reset the changed author would stay in the table for the tests that follow.
  app::ResetProcessState();
}

class AdvertCards : public ::testing::Test {
 protected:
  // The fixture and AppInfo hold the same fake, so a test can change its installed list later and
  // the next call sees the change.
  AdvertCards() : fake(std::make_shared<core_test::FakeInstalledApps>()) { AppInfo::SetInstalledApps(fake); }
  // This hides the function of the same name above and returns name keys, not picture keys. Each
  // call computes the advert list afresh.
  std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& card : StudyCards::GetAdvertCards()) keys.push_back(card->resName());
    return keys;
  }
  core_test::CoreWorld core;
  std::shared_ptr<core_test::FakeInstalledApps> fake;
};

TEST_F(AdvertCards, EnglishAndRussianListsFollowTheProductAndLanguage) {
  EXPECT_EQ(Keys(), (std::vector<std::string>{"zKirrun", "zSolvey", "zFandrow", "zYoskel"}));
  app::MyLang::SetLanguage(app::LangCode::RU);
  // Russian puts zMureth in third place and keeps the other four in order.
  EXPECT_EQ(Keys(), (std::vector<std::string>{"zKirrun", "zSolvey", "zMureth", "zFandrow", "zYoskel"}));
  app::MyLang::SetLanguage(app::LangCode::UK);
  EXPECT_EQ(Keys().size(), 5u);
  // Index 2 is zMureth, which exists here because Ukrainian also has the list of five.
  const auto card = StudyCards::GetAdvertCards()[2];
  EXPECT_TRUE(card->demoCardInfo.isDemoCard);
  EXPECT_EQ(card->demoCardInfo.demoMessageKind, Kind::msgNone);
  EXPECT_EQ(card->demoCardInfo.demoAppId, ID::MurethFree);
  EXPECT_EQ(card->demoCardInfo.demoResourcePath, "zMoreApps");
  EXPECT_EQ(card->scaleFactor, Vector3(0, 0.08f, 0.77f));
  // The first record is still held while the second is made, so differing pointers prove a new
  // record and not a reused address. Changing an advert card therefore does not affect later
  // calls, unlike a card from the shared tables.
  EXPECT_NE(card, StudyCards::GetAdvertCards()[2]);  // new records at each call
}

TEST_F(AdvertCards, InstalledSiblingsAreLeftOutAndOtherProductsAdvertiseTheirOwnSiblings) {
  // Two installed apps take two adverts out of the four: Yoskel removes its own, and Dellora
  // removes zKirrun.
  fake->installed = {AppInfo::Get(ID::Dellora)->bundleId(), AppInfo::Get(ID::Yoskel)->bundleId()};
  EXPECT_EQ(Keys(), (std::vector<std::string>{"zSolvey", "zFandrow"}));
  // The list is emptied so that the next two results depend on the product alone.
  fake->installed.clear();
  AppInfo::SetCurrentProductForTests(ID::Brennic);
  // Brennic leads with zTavimo and zDellora where Kirrun leads with zTavimoFree and zSolvey;
  // zFandrow and zYoskel close both lists.
  EXPECT_EQ(Keys(), (std::vector<std::string>{"zTavimo", "zDellora", "zFandrow", "zYoskel"}));
  AppInfo::SetCurrentProductForTests(ID::Kirrun);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"zTavimoFree", "zSolvey", "zFandrow", "zYoskel"}));
}

}  // namespace
