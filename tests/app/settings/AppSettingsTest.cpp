/*
 * Checks how the yes/no settings, the language and the sound volume pass between their accessors
 * and the preference store. Each test builds its own CoreWorld, which resets the process-wide
 * services, so a value remembered by one test cannot reach the next. The flush tests open a second
 * PreferenceStore on the same database file, while the others look at the engine's own store or
 * only at what the getters answer.
 */
#include <gtest/gtest.h>

#include "app/settings/CoreWorld.h"
#include "app/ads/AppInfo.h"
#include "app/settings/AppSettings.h"
#include "app/content/MyUtils.h"
#include "app/localization/MyLang.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"

using app::AppSettings;
using core_test::CoreWorld;

namespace {

TEST(AppSettings, AnEmptyStoreGivesTheDefaultsAndReadingWritesNothing) {
  CoreWorld core;
  EXPECT_TRUE(AppSettings::CapitalLetters());
  EXPECT_FALSE(AppSettings::LongTapExamExit());
  EXPECT_FALSE(AppSettings::RandomCardOrder());
  EXPECT_FALSE(AppSettings::IsDebugTestDevice());
  EXPECT_TRUE(core.GetEngine().Prefs().AllEntries().empty());
}

TEST(AppSettings, ASettingIsStoredAsOneOrZeroAndFlushedAtOnce) {
  testing_support::TempDir data;
  core_test::CoreWorldOptions options;
  options.dataDir = data.Path();
  CoreWorld core(options);
  AppSettings::SetRandomCardOrder(true);
  // The fallback -1 is neither of the two stored forms, so a missing entry cannot pass for a yes
  // or a no.
  EXPECT_EQ(core.GetEngine().Prefs().GetInt("RandomCardOrder", -1), 1);
  // A second store on the same database sees the value only if it was flushed.
  EXPECT_EQ(engine::PreferenceStore(data.Path() / "preferences.sqlite").GetInt("RandomCardOrder", -1), 1);
  AppSettings::SetRandomCardOrder(false);
  EXPECT_EQ(engine::PreferenceStore(data.Path() / "preferences.sqlite").GetInt("RandomCardOrder", -1), 0);
  EXPECT_FALSE(AppSettings::RandomCardOrder());
}

TEST(AppSettings, TheLanguageAndTheSoundVolumeAreFlushedAtOnceToo) {
  testing_support::TempDir data;
  core_test::CoreWorldOptions options;
  options.dataDir = data.Path();
  CoreWorld core(options);
  app::MyLang::SetLanguage(app::LangCode::PL);
  app::MyUtils::SetSoundVolume(0.25f);
  const engine::PreferenceStore second(data.Path() / "preferences.sqlite");
  EXPECT_EQ(second.GetString("Language"), "PL");
  EXPECT_FLOAT_EQ(second.GetFloat("Sound", -1), 0.25f);
}

TEST(AppSettings, AnyNonZeroStoredNumberReadsAsYesAndTheSlotIsNotReadAgain) {
  CoreWorld core;
  // Both numbers go into the store before the first getter call, because that call fills the slot
  // that later calls answer from.
  core.GetEngine().Prefs().SetInt("CapitalLetters", 5);
  core.GetEngine().Prefs().SetInt("LongTapExamExit", 0);
  EXPECT_TRUE(AppSettings::CapitalLetters());
  EXPECT_FALSE(AppSettings::LongTapExamExit());
  core.GetEngine().Prefs().SetInt("CapitalLetters", 0);  // bypasses the slot
  EXPECT_TRUE(AppSettings::CapitalLetters());
}

TEST(AppSettings, TheParentalGateIsTheRemoteValueWithDefaultYesReadOnEachUse) {
  CoreWorld core;
  EXPECT_TRUE(AppSettings::UseParentalGate());
  // Static storage lets the lambda read the variable without a capture, and changing it between
  // two calls shows that the remote value is not remembered.
  static bool remote = false;
  AppSettings::SetRemoteReaders([](std::string_view key, bool fallback) { return key == "ParentalGate" ? remote : fallback; },
                                nullptr);
  EXPECT_FALSE(AppSettings::UseParentalGate());
  remote = true;
  EXPECT_TRUE(AppSettings::UseParentalGate());
}

TEST(AppSettings, CrossPromotionIsEnabledExactlyInAFreeEdition) {
  CoreWorld core;
  EXPECT_TRUE(AppSettings::IsCrossPromoEnabled());
  // The product changes within one world, so the answer has to follow the current product instead
  // of an earlier result.
  app::AppInfo::SetCurrentProductForTests(app::AppInfo::ID::TavimoEx);
  EXPECT_FALSE(AppSettings::IsCrossPromoEnabled());
}

}  // namespace
