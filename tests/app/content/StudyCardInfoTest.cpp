#include <gtest/gtest.h>

#include "app/content/CopyrightInfo.h"
#include "app/content/DemoCardInfo.h"
#include "app/content/StudyCardInfo.h"
#include "app/localization/MyLang.h"
#include "app/settings/CoreWorld.h"

using app::StudyCardInfo;
using Kind = app::DemoCardInfo::MessageKind;

namespace {

TEST(StudyCardInfo, TheKeySplitsIntoTheNameKeyAndThePictureKey) {
  struct Case {
    const char* key;
    const char* resName;
    const char* imageSound;
  };
  // The text before the first bar is the name key; the picture key adds the second part. "a|b|c"
  // gives "a" and "ab", so a third part is dropped, and "|x" leaves the name empty.
  for (const Case& c : {Case{"summer|2", "summer", "summer2"}, Case{"dog", "dog", "dog"}, Case{"dog|", "dog", "dog"},
                        Case{"a|b|c", "a", "ab"}, Case{"", "", ""}, Case{"|x", "", "x"}}) {
    StudyCardInfo card(c.key);
    EXPECT_EQ(card.resName(), c.resName) << c.key;
    EXPECT_EQ(card.resNameImageSound(), c.imageSound) << c.key;
  }
  const StudyCardInfo plain;
  EXPECT_EQ(plain.resName(), "");
  EXPECT_FALSE(plain.demoCardInfo.isDemoCard);
  EXPECT_EQ(plain.examCategory, "");
}

class CardNames : public ::testing::Test {
 protected:
  CardNames() : core(Options()) {}
  // Static because it is called to construct the core member, before the fixture is complete.
  static core_test::CoreWorldOptions Options() {
    core_test::CoreWorldOptions options;
    // The repository's own texts are switched off so that the tables written in SetUp supply the
    // entries.
    options.repoLocalization = false;
    return options;
  }
  void SetUp() override {
    core.WriteAsset("MyLocalizationData_Tavimo/sheets.csv", "Name,SheetId\nUI,0\nCards,1\n");
    core.WriteAsset("MyLocalizationData_Tavimo/UI.csv",
                    "Token,EN,RU\nDEMO_MESSAGE_FULLAPP,{0} in full,{0} полная\n"
                    "DEMO_MESSAGE_MORE_CARDS,{0}: more in {1},{0}: ещё в {1}\nDEMO_MESSAGE_NEWAPP,{0}: new {1},{0}: новое {1}\n"
                    "APPNAME:Kirrun,Kirrun!,Киррун\n");
    // The entries are picked for their edges: blanks round a quoted name, an at sign with and
    // without blanks, two at signs, a bare "#" and a "#" inside a name.
    core.WriteAsset("MyLocalizationData_Tavimo/Cards.csv",
                    "Token,EN,RU\ndog,\" Dog \",Собака\nbear,Bear @ RU,Медведь\nfox,Fox@RU@extra,#\n"
                    "hare,#,Заяц\nbat,Bat # night,Bat\n");
  }
  core_test::CoreWorld core;
};

TEST_F(CardNames, TheNameIsTheEntryBeforeTheFirstAtSignAndTheFolderTheTextAfterIt) {
  struct Case {
    const char* key;
    const char* name;
    const char* folder;
    bool available;
  };
  // "Fox@RU@extra" gives the name "Fox" and the folder "RU", and the rest is dropped. Without an
  // at sign the folder is the current language. A "#" anywhere in the name makes the card
  // unavailable, as in "Bat # night", and the absent "cow" reads "#cow#".
  for (const Case& c : {Case{"dog", "Dog", "EN", true}, Case{"bear", "Bear", "RU", true}, Case{"fox", "Fox", "RU", true},
                        Case{"hare", "#", "EN", false}, Case{"bat", "Bat # night", "EN", false},
                        Case{"cow", "#cow#", "EN", false}}) {
    StudyCardInfo card(c.key);
    EXPECT_EQ(card.name(), c.name) << c.key;
    EXPECT_EQ(card.ImageResourceFolder(), c.folder) << c.key;
    EXPECT_EQ(card.IsCardAvailableForCurrentLanguage(), c.available) << c.key;
  }
  app::MyLang::SetLanguage(app::LangCode::RU);
  EXPECT_EQ(StudyCardInfo("dog").ImageResourceFolder(), "RU");
  EXPECT_FALSE(StudyCardInfo("fox").IsCardAvailableForCurrentLanguage());
  // "hare" is "#" in English but has a Russian name, so availability is judged for each language
  // by itself.
  EXPECT_TRUE(StudyCardInfo("hare").IsCardAvailableForCurrentLanguage());
  app::MyLang::SetLanguage(app::LangCode::DE);  // a language the data lacks: no card is available
  EXPECT_FALSE(StudyCardInfo("dog").IsCardAvailableForCurrentLanguage());
}

TEST_F(CardNames, DemoMessagesFillTheAlbumAndTheProductsLocalizedName) {
  app::DemoCardInfo demo;
  demo.demoAppId = app::AppInfo::ID::Kirrun;
  // {0} takes the album and {1} the product's localized name, here "Kirrun!" from the entry
  // "APPNAME:Kirrun". The value 9 matches no message kind and must give empty text.
  const std::pair<Kind, const char*> cases[] = {{Kind::msgNone, ""},
                                                {Kind::msgFullVersion, "Birds in full"},
                                                {Kind::msgMoreCardsInFullVersion, "Birds: more in Kirrun!"},
                                                {Kind::msgNewApplication, "Birds: new Kirrun!"},
                                                {static_cast<Kind>(9), ""}};
  for (const auto& [kind, text] : cases) {
    demo.demoMessageKind = kind;
    EXPECT_EQ(demo.GetDemoMessage("Birds"), text);
  }
  EXPECT_EQ(demo.demoAppInfo(), app::AppInfo::Get(app::AppInfo::ID::Kirrun));
}

TEST(CopyrightInfo, TheTextFormFillsTheAttributionFormat) {
  EXPECT_EQ(app::CopyrightInfo::attributionFormat.size(), 51u);
  EXPECT_EQ(app::CopyrightInfo("Dog", "Ann", "CC BY 4.0", "https://x.example/dog").ToString(),
            "\"Dog\" by Ann (CC BY 4.0)\nhttps://x.example/dog\nTap and hold to open the URL");
  // The short form leaves the licence and the address empty.
  const app::CopyrightInfo two("Dog", "Ann");
  EXPECT_EQ(two.license, "");
  EXPECT_EQ(two.url, "");
}

}  // namespace
