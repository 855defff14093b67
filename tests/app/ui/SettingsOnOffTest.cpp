/*
 * Tests the component that ties a toggle to one stored app setting: the toggle shows the stored
 * value when it starts, and a change by the user is written back at once. Stored values must be in
 * place before the first world.Step(), as that is when the tests expect them to be shown.
 */
#include "app/launch/ProcessState.h"
#include "app/ui/SettingsOnOff.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "canvas/Toggle.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "support/TestWorld.h"

using app::SettingsOnOff;
using testing_support::TestWorld;

namespace {

class SettingsOnOffTest : public ::testing::Test {
 protected:
  SettingsOnOffTest() { app::ResetProcessState(); }

  // The component is added after the toggle on the same object, and the scope lets settingsValue
  // be set before either of them starts.
  canvas::Toggle* MakeSwitch(SettingsOnOff::SettingsValues value) {
    engine::Engine::BuildScope scope(world.GetEngine());
    auto* object = world.Create("Switch");
    auto* toggle = object->AddComponent<canvas::Toggle>();
    object->AddComponent<SettingsOnOff>()->settingsValue = value;
    return toggle;
  }
  engine::PreferenceStore& Prefs() { return world.GetEngine().Prefs(); }

  TestWorld world;
};

// Capital letters default to on, the other three to off. Setting the toggles to these defaults
// must not count as a change, or merely opening the screen would fill the store.
TEST_F(SettingsOnOffTest, AnEmptyStoreShowsCapitalLettersOnTheOthersOffAndWritesNothing) {
  auto* capital = MakeSwitch(SettingsOnOff::SettingsValues::CapitalLetters);
  auto* longTap = MakeSwitch(SettingsOnOff::SettingsValues::LongTapExamExit);
  auto* random = MakeSwitch(SettingsOnOff::SettingsValues::RandomCardOrder);
  auto* settingsLock = MakeSwitch(SettingsOnOff::SettingsValues::LongTapToChangeLanguage);
  world.Step();
  EXPECT_TRUE(capital->IsOn());
  EXPECT_FALSE(longTap->IsOn());
  EXPECT_FALSE(random->IsOn());
  EXPECT_FALSE(settingsLock->IsOn());
  EXPECT_TRUE(Prefs().AllEntries().empty());
}

// No frame runs between the change and the check. The last line also reads the setting through
// AppSettings, which must see the new value.
TEST_F(SettingsOnOffTest, AChangeIsStoredAtOnce) {
  auto* random = MakeSwitch(SettingsOnOff::SettingsValues::RandomCardOrder);
  auto* capital = MakeSwitch(SettingsOnOff::SettingsValues::CapitalLetters);
  world.Step();
  random->SetIsOn(true);
  EXPECT_EQ(Prefs().GetInt("RandomCardOrder", -1), 1);
  capital->SetIsOn(false);
  EXPECT_EQ(Prefs().GetInt("CapitalLetters", -1), 0);
  EXPECT_FALSE(app::AppSettings::CapitalLetters());
}

TEST_F(SettingsOnOffTest, AStoredValueIsShown) {
  Prefs().SetInt("LongTapExamExit", 1);
  auto* longTap = MakeSwitch(SettingsOnOff::SettingsValues::LongTapExamExit);
  world.Step();
  EXPECT_TRUE(longTap->IsOn());
}

// The value 7 matches no handled setting. It is logged once when the switch starts and again on
// the change, which makes two lines, and nothing is stored.
TEST_F(SettingsOnOffTest, AnUnknownSettingIsLoggedAndLeavesTheToggle) {
  engine::LogCapture log;
  auto* toggle = MakeSwitch(static_cast<SettingsOnOff::SettingsValues>(7));
  world.Step();
  EXPECT_TRUE(log.HasLine("SettingsOnOff: Invalid settingsValue 7"));
  toggle->SetIsOn(true);
  EXPECT_EQ(log.Count("SettingsOnOff: Invalid settingsValue 7"), 2);
  EXPECT_TRUE(Prefs().AllEntries().empty());
}

}  // namespace
