/*
 * Pins down how the current language is chosen, stored and changed, and how texts are looked up in
 * it. The language is settled on first use from the preference store, or from the device when
 * nothing is stored, so a test can still write the preference after building its world. A change
 * goes through SetLanguage, which informs the listeners before it stores the new name.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/localization/MyLang.h"
#include "app/localization/MyLocalization.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "app/settings/CoreWorld.h"

using app::LangCode;
using app::MyLang;
using core_test::CoreWorld;
using core_test::CoreWorldOptions;
using engine::SystemLanguage;

namespace {

// Options for a world on a device set to the given language; the rest stays at its default.
CoreWorldOptions Device(SystemLanguage language) {
  CoreWorldOptions options;
  options.language = language;
  return options;
}

TEST(MyLang, TheFirstStartTakesTheDeviceLanguageAndStoresItWithoutAnEvent) {
  struct Case {
    SystemLanguage device;
    LangCode expected;
  };
  // Belarusian maps to Russian, while languages without a text table of their own, here Portuguese
  // and Japanese, map to English.
  for (const Case& c : {Case{SystemLanguage::Belarusian, LangCode::RU}, Case{SystemLanguage::Russian, LangCode::RU},
                        Case{SystemLanguage::Ukrainian, LangCode::UK}, Case{SystemLanguage::German, LangCode::DE},
                        Case{SystemLanguage::French, LangCode::FR}, Case{SystemLanguage::Spanish, LangCode::ES},
                        Case{SystemLanguage::Polish, LangCode::PL}, Case{SystemLanguage::Portuguese, LangCode::EN},
                        Case{SystemLanguage::Japanese, LangCode::EN}, Case{SystemLanguage::English, LangCode::EN}}) {
    // Each case needs a fresh world, or the language stored by the previous one would be taken
    // instead of the device's.
    CoreWorld core(Device(c.device));
    engine::LogCapture log;
    // Comes before the look at the store, since asking for the language is what settles it.
    EXPECT_EQ(MyLang::CurrentLanguage(), c.expected);
    EXPECT_EQ(core.GetEngine().Prefs().GetString("Language"), app::LangCodeName(c.expected));
    EXPECT_FALSE(log.Contains("* MyLang, Language Changed: "));
  }
}

TEST(MyLang, TheDeviceLanguageIsTheFirstOfTheUsersLanguagesThatTheAppHas) {
  using L = SystemLanguage;
  struct Case {
    std::vector<L> byPriority;
    L expected;
  };
  // The order of preference counts: Portuguese is passed over for German, the first one the app
  // can show. Belarusian counts as supported, because it maps to Russian. An empty list gives
  // English.
  for (const Case& c : {Case{{L::Portuguese, L::German, L::English}, L::German},
                        Case{{L::Belarusian, L::German}, L::Belarusian},
                        Case{{L::English, L::Russian}, L::English},
                        Case{{L::Unknown, L::Japanese, L::Polish}, L::Polish},
                        Case{{L::Japanese, L::Italian}, L::Japanese},  // none: the first, which maps to EN
                        Case{{}, L::English}}) {
    EXPECT_EQ(MyLang::FirstSupportedLanguage(c.byPriority), c.expected);
  }
}

TEST(MyLang, AStoredNameIsReadWithoutRegardToCaseAndNotRewritten) {
  CoreWorld core(Device(SystemLanguage::Russian));
  // The device is Russian, so a result of German can only come from this stored name.
  core.GetEngine().Prefs().SetString("Language", "de");
  EXPECT_EQ(MyLang::CurrentLanguage(), LangCode::DE);
  EXPECT_EQ(MyLang::CurrentLanguageStr(), "DE");
  EXPECT_EQ(core.GetEngine().Prefs().GetString("Language"), "de");
}

TEST(MyLang, AStoredTextThatIsNoLanguageGivesEnglishAndStaysStored) {
  CoreWorld core(Device(SystemLanguage::Russian));
  core.GetEngine().Prefs().SetString("Language", "Klingon");
  engine::LogCapture log;
  // An unreadable name leads to English, not back to the Russian of the device.
  EXPECT_EQ(MyLang::CurrentLanguage(), LangCode::EN);
  EXPECT_TRUE(log.HasLine("StringToLangCode(), language not found: Klingon"));
  EXPECT_EQ(core.GetEngine().Prefs().GetString("Language"), "Klingon");
}

TEST(MyLang, ChoosingTheCurrentLanguageRunsNoListenerButStoresItAgain) {
  CoreWorld core;
  int calls = 0;
  MyLang::OnLanguageChanged().AddListener([&] { ++calls; });
  // With the key removed, the last check proves that a write took place even though the language
  // stayed the same.
  core.GetEngine().Prefs().DeleteKey("Language");
  engine::LogCapture log;
  MyLang::SetLanguage(LangCode::EN);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(log.Contains("Language Changed"));
  EXPECT_EQ(core.GetEngine().Prefs().GetString("Language"), "EN");
}

TEST(MyLang, ChoosingANewLanguageLogsItRunsEveryListenerOnceAndThenStoresIt) {
  CoreWorld core;
  std::vector<std::string> seen;
  auto& prefs = core.GetEngine().Prefs();
  // The two listeners record different things: the first reads the store and still finds EN, the
  // second asks for the current language and already gets FR. A listener must therefore not rely
  // on the preference to learn the new language.
  MyLang::OnLanguageChanged().AddListener([&] { seen.push_back("a:" + prefs.GetString("Language")); });
  MyLang::OnLanguageChanged().AddListener([&] { seen.push_back("b:" + MyLang::CurrentLanguageStr()); });
  engine::LogCapture log;
  MyLang::SetLanguage(LangCode::FR);
  EXPECT_TRUE(log.HasLine("* MyLang, Language Changed: FR"));
  EXPECT_EQ(seen, (std::vector<std::string>{"a:EN", "b:FR"}));
  EXPECT_EQ(prefs.GetString("Language"), "FR");
  EXPECT_EQ(MyLang::Get("OPEN"), "Ouvrir");
}

TEST(MyLang, GetReturnsTheKeyFramedByHashesWhenNoSectionHoldsIt) {
  CoreWorld core;
  EXPECT_EQ(MyLang::Get("NO_SUCH_KEY"), "#NO_SUCH_KEY#");
  EXPECT_EQ(MyLang::Get("dog", app::LangSection::Cards), "Dog");
  EXPECT_EQ(MyLang::Get("dog", LangCode::PL, app::LangSection::Cards), "Pies");
  // "dog" is a card text, and a lookup without a section does not search the cards.
  EXPECT_EQ(MyLang::Get("dog"), "#dog#");
}

}  // namespace
