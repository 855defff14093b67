/*
 * Checks the two ways of picking a language on screen: flag buttons that mark the current
 * language, and a language button that can be set to need a long press. Components are attached to
 * bare objects in a test world and driven by messages and steps. The outcome is read from sprite
 * opacity, button fields and the log. Some errors are logged on creation and others on the first
 * step, so the place where a test starts its capture matters.
 */
#include <gtest/gtest.h>

#include "LocalizationTestWorld.h"
#include "app/localization/LanguageButtonInit.h"
#include "app/localization/LanguageSelectorSprite.h"
#include "app/localization/MyLang.h"
#include "app/ui/MyButton.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "toolkit/SpriteWidget.h"
#include "support/NamedCase.h"

using app::LangCode;
using app::MyLang;

namespace {

using testing_support::PrintTo;

// Gives each test its own localization world, so a stored language or preference cannot leak into
// the next one.
class LanguagePickersTest : public ::testing::Test {
 protected:
  testing_support::TestWorld& World() { return fixture.World(); }
  engine::PreferenceStore& Prefs() { return World().GetEngine().Prefs(); }

  app_localization_tests::LocalizationTestWorld fixture;
};

// ---- flag buttons ----

TEST_F(LanguagePickersTest, TheFlagOfTheCurrentLanguageIsMarkedAndAClickSelectsAnother) {
  toolkit::SpriteWidget* marks[2];
  const LangCode codes[2] = {LangCode::EN, LangCode::PL};
  {
    // The scope covers both flags, so each has its sprite, selector and language code in place
    // before the checks that follow it.
    engine::Engine::BuildScope scope(World().GetEngine());
    for (int i = 0; i < 2; ++i) {
      auto* flag = World().Create(std::string(app::LangCodeName(codes[i])));
      // The sprite is added ahead of the selector, which insists on finding one on the same
      // object.
      marks[i] = flag->AddComponent<toolkit::SpriteWidget>();
      flag->AddComponent<app::LanguageSelectorSprite>()->languageCode = codes[i];
    }
  }
  EXPECT_EQ(marks[0]->Alpha(), 1);
  EXPECT_EQ(marks[1]->Alpha(), 0);
  marks[1]->Owner().SendMessage("OnClick");
  EXPECT_EQ(MyLang::CurrentLanguage(), LangCode::PL);
  // The English flag was not clicked itself; it loses its mark because the current language
  // changed.
  EXPECT_EQ(marks[0]->Alpha(), 0);
  EXPECT_EQ(marks[1]->Alpha(), 1);
}

TEST_F(LanguagePickersTest, AFlagButtonWithoutASpriteFailsAtCreation) {
  // Begins before the component is added, since the error is logged at creation and no step
  // follows.
  engine::LogCapture log;
  World().Create("Flag")->AddComponent<app::LanguageSelectorSprite>();
  EXPECT_TRUE(log.Contains("LanguageSelectorSprite must be attached to a sprite"));
}

// ---- language button ----

struct LongTapCase {
  const char* name;
  int storedPreference;  // -1: none stored
  // Zero stands for an ordinary tap; a positive number is how long the button must be held.
  float longClickSecs;
  const char* functionName;
  const char* functionNameLongClick;
};

// The fixture is already a gtest class, so only the parameter interface is added to it.
class LanguageButtonInitTest : public LanguagePickersTest, public ::testing::WithParamInterface<LongTapCase> {};

TEST_P(LanguageButtonInitTest, ConfiguresTheButtonFromTheLongTapPreference) {
  const LongTapCase& c = GetParam();
  // With -1 nothing is written, which tests the absent key separately from a stored 0. The value
  // must be in place before the step that reads it.
  if (c.storedPreference >= 0) Prefs().SetInt("LongTapToChangeLanguage", c.storedPreference);
  auto* object = World().Create("buttonLanguage");
  auto* button = object->AddComponent<app::MyButton>();
  object->AddComponent<app::LanguageButtonInit>();
  // Starting the capture only now shows that the setup logs its line during the step, not when the
  // component is added.
  engine::LogCapture log;
  World().Step();
  EXPECT_EQ(button->longClickSecs, c.longClickSecs);
  EXPECT_EQ(button->functionName, c.functionName);
  EXPECT_EQ(button->functionNameLongClick, c.functionNameLongClick);
  EXPECT_TRUE(log.HasLine(c.longClickSecs > 0 ? "SetLongTapToChangeLanguage(True)" : "SetLongTapToChangeLanguage(False)"));
}

// The preference moves the same handler name from one field to the other. With 1 stored the tap
// handler is empty, so a short tap does nothing and only a press of 3 seconds opens the choice.
INSTANTIATE_TEST_SUITE_P(Preferences, LanguageButtonInitTest,
                         ::testing::Values(LongTapCase{"NoneStoredATapOpens", -1, 0, "OnButtonLanguageClick", ""},
                                           LongTapCase{"ZeroStoredATapOpens", 0, 0, "OnButtonLanguageClick", ""},
                                           LongTapCase{"OneStoredOnlyALongPressOpens", 1, 3, "", "OnButtonLanguageClick"}),
                         testing_support::CaseName());

TEST_F(LanguagePickersTest, TheLanguageButtonSetupWithoutAButtonLogsAnError) {
  // There is no MyButton on the object, so the setup has nothing to configure and must log that
  // instead of failing.
  World().Create("buttonLanguage")->AddComponent<app::LanguageButtonInit>();
  engine::LogCapture log;
  World().Step();
  EXPECT_TRUE(log.HasLine("SetLongTapToChangeLanguage() buttonLanguage == null"));
}

}  // namespace
