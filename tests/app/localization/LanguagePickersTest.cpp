/*
 * Checks the ways to pick a language (drop-down, flag sprites, a language button with an optional
 * long press) and how the toolkit's own localization shares the stored choice with MyLang. A test
 * builds objects in the fixture's world, closes a BuildScope or steps the world so that the
 * components start, and then reads the widgets, the log or the "Language" preference. MyLang and
 * the toolkit's localization are reached through static calls, so their state belongs to the
 * process and is reset between tests.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/launch/ProcessState.h"
#include "LocalizationTestWorld.h"
#include "app/localization/DisableIfNotRussian.h"
#include "app/localization/LanguageButtonInit.h"
#include "app/localization/LanguageDropdownHandler.h"
#include "app/localization/LanguageSelectorSprite.h"
#include "app/localization/Localization_Toolkit.h"
#include "app/localization/MyLang.h"
#include "app/ui/MyButton.h"
#include "canvas/Dropdown.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/TextAsset.h"
#include "toolkit/Localization.h"
#include "toolkit/SpriteWidget.h"
#include "support/NamedCase.h"

using app::LangCode;
using app::MyLang;

namespace {

using testing_support::PrintTo;

class LanguagePickersTest : public ::testing::Test {
 protected:
  testing_support::TestWorld& World() { return fixture.World(); }
  engine::PreferenceStore& Prefs() { return World().GetEngine().Prefs(); }

  // GoogleTest makes a new fixture object for each test, and this member's constructor and
  // destructor both reset the process state, so a language chosen in one test does not leak into
  // the next.
  app_localization_tests::LocalizationTestWorld fixture;
};

// ---- drop-down ----

TEST_F(LanguagePickersTest, TheDropDownListsEveryLanguageByItsOwnNameWithTheCurrentOneSelected) {
  MyLang::SetLanguage(LangCode::DE);
  auto* object = World().Create("Languages");
  auto* dropdown = object->AddComponent<canvas::Dropdown>();
  object->AddComponent<app::LanguageDropdownHandler>();
  World().Step();
  // An ASSERT, because the lines below index up to 6 and would read past the end of a shorter
  // list.
  ASSERT_EQ(dropdown->options.size(), 7u);
  EXPECT_EQ(dropdown->options[0].text, "English");
  EXPECT_EQ(dropdown->options[1].text, "Русский");
  EXPECT_EQ(dropdown->options[6].text, "Polski");
  // The entries follow the language order of the UI table, EN, RU, UK, DE, FR, ES, PL, so counting
  // from 0 German is 3.
  EXPECT_EQ(dropdown->Value(), 3);
}

TEST_F(LanguagePickersTest, ChoosingInTheDropDownSetsTheLanguageAndTheCurrentOneRaisesNothing) {
  auto* object = World().Create("Languages");
  auto* dropdown = object->AddComponent<canvas::Dropdown>();
  object->AddComponent<app::LanguageDropdownHandler>();
  World().Step();
  int changes = 0;
  // Added after the first step, so the count covers only what the two SetValue calls cause. The
  // lambda refers to a local variable and is valid only while this test body runs.
  MyLang::OnLanguageChanged().AddListener([&changes] { ++changes; });
  dropdown->SetValue(0);  // English, already current
  EXPECT_EQ(changes, 0);
  // Index 4 is French. One choice gives one event, and the store receives the code name FR, not
  // the displayed name.
  dropdown->SetValue(4);
  EXPECT_EQ(MyLang::CurrentLanguage(), LangCode::FR);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Prefs().GetString("Language"), "FR");
}

// ---- flag buttons ----

TEST_F(LanguagePickersTest, TheFlagOfTheCurrentLanguageIsMarkedAndAClickSelectsAnother) {
  toolkit::SpriteWidget* marks[2];
  const LangCode codes[2] = {LangCode::EN, LangCode::PL};
  {
    // languageCode is assigned after AddComponent but must be known when the selector starts. The
    // scope covers both, and the marks are already right once it closes, without a step.
    engine::Engine::BuildScope scope(World().GetEngine());
    for (int i = 0; i < 2; ++i) {
      auto* flag = World().Create(std::string(app::LangCodeName(codes[i])));
      marks[i] = flag->AddComponent<toolkit::SpriteWidget>();
      flag->AddComponent<app::LanguageSelectorSprite>()->languageCode = codes[i];
    }
  }
  // Alpha is the selection mark: 1 for the current language, 0 for another. Nothing was stored and
  // the device is English, so EN starts out marked.
  EXPECT_EQ(marks[0]->Alpha(), 1);
  EXPECT_EQ(marks[1]->Alpha(), 0);
  // Only the Polish flag gets the click, yet the English one must lose its mark too, so each flag
  // has to follow the language change and not just its own click.
  marks[1]->Owner().SendMessage("OnClick");
  EXPECT_EQ(MyLang::CurrentLanguage(), LangCode::PL);
  EXPECT_EQ(marks[0]->Alpha(), 0);
  EXPECT_EQ(marks[1]->Alpha(), 1);
}

TEST_F(LanguagePickersTest, AFlagButtonWithoutASpriteFailsAtCreation) {
  // The capture has to start before AddComponent, since the error is logged during creation and
  // the world is never stepped.
  engine::LogCapture log;
  World().Create("Flag")->AddComponent<app::LanguageSelectorSprite>();
  EXPECT_TRUE(log.Contains("LanguageSelectorSprite must be attached to a sprite"));
}

// ---- language button ----

struct LongTapCase {
  const char* name;
  int storedPreference;  // -1: none stored
  float longClickSecs;
  // In each case one of the two handler names is empty: the action sits either on the tap or on
  // the long press, never on both.
  const char* functionName;
  const char* functionNameLongClick;
};

// Uses WithParamInterface instead of TestWithParam because the base fixture already derives from
// testing::Test, which must not be inherited twice.
class LanguageButtonInitTest : public LanguagePickersTest, public ::testing::WithParamInterface<LongTapCase> {};

TEST_P(LanguageButtonInitTest, ConfiguresTheButtonFromTheLongTapPreference) {
  const LongTapCase& c = GetParam();
  // Written before the component exists, so it is in place whenever the setup reads it. With -1
  // the key stays absent and the default is tested, which must equal a stored 0.
  if (c.storedPreference >= 0) Prefs().SetInt("LongTapToChangeLanguage", c.storedPreference);
  auto* object = World().Create("buttonLanguage");
  auto* button = object->AddComponent<app::MyButton>();
  object->AddComponent<app::LanguageButtonInit>();
  // Starts after the components were added, so the line checked below can only come from the step:
  // the button is configured there, not on creation.
  engine::LogCapture log;
  World().Step();
  EXPECT_EQ(button->longClickSecs, c.longClickSecs);
  EXPECT_EQ(button->functionName, c.functionName);
  EXPECT_EQ(button->functionNameLongClick, c.functionNameLongClick);
  EXPECT_TRUE(log.HasLine(c.longClickSecs > 0 ? "SetLongTapToChangeLanguage(True)" : "SetLongTapToChangeLanguage(False)"));
}

// GoogleTest requires the generated names to be unique and to hold only ASCII letters, digits and
// underscores, so a new case needs such a name.
INSTANTIATE_TEST_SUITE_P(Preferences, LanguageButtonInitTest,
                         ::testing::Values(LongTapCase{"NoneStoredATapOpens", -1, 0, "OnButtonLanguageClick", ""},
                                           LongTapCase{"ZeroStoredATapOpens", 0, 0, "OnButtonLanguageClick", ""},
                                           LongTapCase{"OneStoredOnlyALongPressOpens", 1, 3, "", "OnButtonLanguageClick"}),
                         testing_support::CaseName());

// Unlike the flag without a sprite, the missing button is reported in the first step, so here the
// capture can begin after creation.
TEST_F(LanguagePickersTest, TheLanguageButtonSetupWithoutAButtonLogsAnError) {
  World().Create("buttonLanguage")->AddComponent<app::LanguageButtonInit>();
  engine::LogCapture log;
  World().Step();
  EXPECT_TRUE(log.HasLine("SetLongTapToChangeLanguage() buttonLanguage == null"));
}

// ---- show only in Russian ----

TEST_F(LanguagePickersTest, DisableIfNotRussianIsEvaluatedOnceWhenTheSceneStarts) {
  MyLang::SetLanguage(LangCode::RU);
  auto* russianOnly = World().Create("RuShop");
  russianOnly->AddComponent<app::DisableIfNotRussian>();
  World().Step();
  // The first object has already been judged under Russian, so this change must leave it active.
  // The second object, started under English, shows that the change itself took effect.
  MyLang::SetLanguage(LangCode::EN);
  World().Step();
  EXPECT_TRUE(russianOnly->ActiveSelf());
  auto* later = World().Create("RuShop2");
  later->AddComponent<app::DisableIfNotRussian>();
  World().Step();
  EXPECT_FALSE(later->ActiveSelf());
}

// ---- the toolkit's localization ----

class LocalizationToolkitTest : public LanguagePickersTest {
 protected:
  // A derived destructor runs before its members and base are destroyed, so this reset happens
  // while the world and the text assets still exist. The fixture's own reset comes only after the
  // world is gone.
  ~LocalizationToolkitTest() override { app::ResetProcessState(); }
  // Sets the languages inside the scope, so the component has them when it starts as the scope
  // closes on return. The world owns the component; the pointer is valid until its object is
  // destroyed.
  app::Localization_Toolkit* Make(std::vector<std::shared_ptr<engine::TextAsset>> languages) {
    engine::Engine::BuildScope scope(World().GetEngine());
    auto* component = World().Create("Localization")->AddComponent<app::Localization_Toolkit>();
    component->languages = std::move(languages);
    return component;
  }
  // The asset's name is the language's name, and each line is "key = value". German has no Title.
  std::shared_ptr<engine::TextAsset> english =
      std::make_shared<engine::TextAsset>("English", "Title = Cards\nTitle Mobile = Cards on the phone\nBack = Back\n");
  std::shared_ptr<engine::TextAsset> german = std::make_shared<engine::TextAsset>("Deutsch", "Back = Zurück\n");
};

TEST_F(LocalizationToolkitTest, GetPrefersTheMobileEntryThenThePlainOneThenTheKey) {
  auto* localization = Make({english, german});
  EXPECT_EQ(localization->CurrentLanguage(), "English");
  // English has both Title and Title Mobile, and the mobile text wins. Back has only a plain
  // entry, and Missing has neither, so the key comes back.
  EXPECT_EQ(localization->Get("Title"), "Cards on the phone");
  EXPECT_EQ(localization->Get("Back"), "Back");
  EXPECT_EQ(localization->Get("Missing"), "Missing");
  EXPECT_EQ(toolkit::Localization::Get("Title"), "Cards on the phone");
}

TEST_F(LocalizationToolkitTest, ALoadedLanguageIsStoredInItsOwnFormAndAnUnknownOneEmptiesTheTexts) {
  Prefs().SetString("Language", "English");  // unreadable for the language service, which keeps it
  auto* localization = Make({english, german});
  localization->SetCurrentLanguage("Deutsch");
  EXPECT_EQ(app::Localization_Toolkit::Localize("Back"), "Zurück");
  // The value replaced here was the toolkit's own form, so it may be overwritten, and the asset's
  // name is stored instead of the code DE.
  EXPECT_EQ(Prefs().GetString("Language"), "Deutsch");
  localization->SetCurrentLanguage("Klingon");
  EXPECT_EQ(app::Localization_Toolkit::Localize("Back"), "Back");
  EXPECT_FALSE(Prefs().HasKey("Language"));
}

// The language service keeps a LangCode name under the same key: the toolkit's localization
// neither overwrites nor deletes it, and lets the service choose first on an empty store.
TEST_F(LocalizationToolkitTest, TheLanguageServicesStoredChoiceSurvivesTheToolkitsLocalization) {
  struct Case {
    const char* name;
    const char* stored;  // nullptr: an empty store (the device is English)
    // The value expected both after the start and after the toolkit's later changes; "de" must
    // even keep its lower case.
    const char* expected;
  };
  const Case cases[] = {{"ServiceChoice", "RU", "RU"}, {"LowerCaseServiceChoice", "de", "de"}, {"EmptyStore", nullptr, "EN"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The service settles its language on first use, so without this reset a later round would
    // keep the language of the round before and ignore the new store.
    app::ResetProcessState();
    Prefs().DeleteAll();
    if (c.stored) Prefs().SetString("Language", c.stored);
    auto* localization = Make({english, german});
    EXPECT_EQ(localization->CurrentLanguage(), "English");  // the first file, as nothing of its own was stored
    EXPECT_EQ(Prefs().GetString("Language"), c.expected);
    localization->SetCurrentLanguage("Deutsch");
    EXPECT_EQ(app::Localization_Toolkit::Localize("Back"), "Zurück");
    localization->SetCurrentLanguage("Klingon");
    EXPECT_EQ(Prefs().GetString("Language"), c.expected);
    // The instance must be gone before the next round, otherwise the next Make would create a
    // second one, which removes itself. The step lets the destruction finish.
    engine::Destroy(&localization->Owner());
    World().Step();
  }
}

TEST_F(LocalizationToolkitTest, ASecondInstanceRemovesItselfAndWithoutAnyInstanceAKeyIsItself) {
  EXPECT_FALSE(app::Localization_Toolkit::IsActive());
  EXPECT_EQ(app::Localization_Toolkit::Localize("Back"), "Back");
  auto* first = Make({english});
  Make({german});
  // The surplus instance is gone only after a step. The first one stays, whatever languages the
  // second was given.
  World().Step();
  EXPECT_EQ(app::Localization_Toolkit::Instance(), first);
  EXPECT_EQ(World().GetEngine().FindObjectsOfType<app::Localization_Toolkit>().size(), 1u);
}

}  // namespace
