/*
 * Checks when promotions may appear in the main menu and how closing one is remembered. Closing
 * writes marks to the preference store under keys that end in the version code, and the enabled
 * checks read them back together with the current edition and the fake list of installed products.
 * DoShowAd weighs the day of use against a remote threshold. AdItems then builds real menu rows to
 * see which items result from these rules.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/launch/ProcessState.h"
#include "app/ads/FakeInstalledApps.h"
#include "app/ads/AdCard.h"
#include "app/ads/AdControl.h"
#include "app/content/StudyCardInfo.h"
#include "app/settings/AppSettings.h"
#include "app/settings/DaysFromInstall.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneObject.h"
#include "app/settings/CoreWorld.h"

using app::AdControl;
using app::AppInfo;
using app::CardSetInfo;
using ID = app::AppInfo::ID;

namespace {

class AdRules : public ::testing::Test {
 protected:
  AdRules() : fake(std::make_shared<core_test::FakeInstalledApps>()) { AppInfo::SetInstalledApps(fake); }
  engine::PreferenceStore& Prefs() { return core.GetEngine().Prefs(); }

  core_test::CoreWorld core;
  std::shared_ptr<core_test::FakeInstalledApps> fake;
};

TEST_F(AdRules, MarkKeysAreTheTrimmedNameWithTheVersionCode) {
  // 942 is the version code of the test world; the literal keys in the tests below depend on it
  // too.
  EXPECT_EQ(AdControl::AddVersionCode(" zKirrun \t"), "zKirrun_942");
  EXPECT_EQ(AdControl::GetCardsetId(CardSetInfo("zTavimoFull")), "zTavimo_942");  // the set's folder
}

TEST_F(AdRules, ClosedMarksCountOnlyInAFullEdition) {
  const CardSetInfo kirrun("zKirrun");
  app::StudyCardInfo card("zKirrun");
  card.demoCardInfo.demoAppId = ID::Kirrun;
  // One call leaves two marks, the set's under its own name and the card's under the name of its
  // demoAppId. They are written in the free edition as well, where the checks that follow ignore
  // them.
  AdControl::DisableAdForCardset(kirrun, &card);
  EXPECT_EQ(Prefs().GetInt("zKirrun_942"), 1);
  EXPECT_EQ(Prefs().GetInt("Kirrun_942"), 1);
  EXPECT_TRUE(AdControl::IsAdEnabledForCardset(kirrun));
  EXPECT_TRUE(AdControl::IsAdEnabledForStudyCard(ID::Kirrun));

  AppInfo::SetCurrentProductForTests(ID::TavimoEx);
  EXPECT_FALSE(AdControl::IsAdEnabledForCardset(kirrun));
  EXPECT_FALSE(AdControl::IsAdEnabledForStudyCard(ID::Kirrun));
  EXPECT_TRUE(AdControl::IsAdEnabledForCardset(CardSetInfo("zSolvey")));
  EXPECT_TRUE(AdControl::IsAdEnabledForStudyCard(ID::Solvey));

  // With no card there is no product id to mark, so only the set is closed and Solvey's study card
  // stays enabled.
  AdControl::DisableAdForCardset(CardSetInfo("zSolvey"), nullptr);
  EXPECT_FALSE(AdControl::IsAdEnabledForCardset(CardSetInfo("zSolvey")));
  EXPECT_TRUE(AdControl::IsAdEnabledForStudyCard(ID::Solvey));
}

TEST_F(AdRules, AnInstalledProductOrFullEditionHasNoAdvertCard) {
  // Only the full edition is on the device, yet the free Fandrow counts as installed through it
  // and loses its card.
  fake->installed = {AppInfo::Get(ID::FandrowFull)->bundleId()};
  EXPECT_FALSE(AdControl::IsAdEnabledForStudyCard(ID::Fandrow));
  EXPECT_TRUE(AdControl::IsAdEnabledForStudyCard(ID::Yoskel));
}

TEST_F(AdRules, TheCandidateIsShownFromTheRemoteRundayOnInAFreeEdition) {
  core.SetDate(2024, 3, 10);
  EXPECT_FALSE(AdControl::DoShowAd());  // first day of use, threshold 2
  EXPECT_TRUE(AdControl::DoShowAd(AdControl::DebugMode::ShowAllIgnoreRunCount));
  core.SetDate(2024, 3, 11);
  EXPECT_TRUE(AdControl::DoShowAd());
  EXPECT_EQ(AdControl::FirstCrossPromoRunday(), 2);

  // Static, so the reader can use it without a capture and it outlives the test body, as a
  // process-wide reader needs.
  static int runday = 0;
  app::AppSettings::SetRemoteReaders(nullptr, [](std::string_view key, int fallback) {
    return key == "FirstCrossPromoRunday" ? runday : fallback;
  });
  EXPECT_FALSE(AdControl::DoShowAd());  // 0 switches it off
  runday = 3;
  // It is still day 2 of use, and 2 is below the threshold of 3.
  EXPECT_FALSE(AdControl::DoShowAd());

  app::AppSettings::SetRemoteReaders(nullptr, nullptr);
  AppInfo::SetCurrentProductForTests(ID::TavimoEx);
  // The debug mode lifts the day rule, as on the first day above, but not the edition rule.
  EXPECT_FALSE(AdControl::DoShowAd(AdControl::DebugMode::ShowAllIgnoreRunCount));
}

TEST_F(AdRules, AClosedPromotionStaysClosedAfterARestartAndReturnsWithTheNextVersion) {
  AppInfo::SetCurrentProductForTests(ID::TavimoEx);  // only a full edition offers the close button
  const CardSetInfo dellora("zDellora");
  AdControl::DisableAdForCardset(dellora, nullptr);
  app::ResetProcessState();  // the next run on the same store
  // Chosen again after the reset, because closed marks count only in a full edition.
  AppInfo::SetCurrentProductForTests(ID::TavimoEx);
  EXPECT_FALSE(AdControl::IsAdEnabledForCardset(dellora));
  // The mark carries the version code: a mark of the previous version closes nothing.
  Prefs().DeleteKey("zDellora_942");
  // The check looks for zDellora_942, so a mark ending in 941 is never read.
  Prefs().SetInt("zDellora_941", 1);
  EXPECT_TRUE(AdControl::IsAdEnabledForCardset(dellora));
}

// The main menu's row as AdControl fills it: the names of the items it adds, in order.
class AdItems : public AdRules {
 protected:
  // Builds a row with a new AdControl and returns its child names. The template must be in place
  // before the step, since the control makes its items from it.
  std::vector<std::string> Build() {
    engine::SceneObject* row = core.world->Create("Row");
    auto* control = row->AddComponent<AdControl>();
    control->adCardTemplate = [](engine::SceneObject* parent, const std::string& name) {
      engine::SceneObject* item = parent->CreateChild(name);
      item->AddComponent<app::AdCard>();
      return item;
    };
    core.world->Step();
    std::vector<std::string> names;
    for (int i = 0; i < row->ChildCount(); ++i) names.push_back(row->Child(i)->Name());
    // The step after this lets the removal finish, so rows do not pile up between builds.
    core.GetEngine().Destroy(row);
    core.world->Step();
    return names;
  }
  using Names = std::vector<std::string>;
};

// Build uses a new control each time, so the place in the rotation outlives the control. The empty
// build of the first day uses up no turn: the next one starts at zzAd_0.
TEST_F(AdItems, TheCandidateRotatesAtEveryBuildFromTheSecondDay) {
  core.SetDate(2024, 3, 10);
  EXPECT_EQ(Build(), Names{});  // first day: no candidate yet
  core.SetDate(2024, 3, 11);
  app::DaysFromInstall::ResetForTests();
  // Kirrun, Solvey, Fandrow and Yoskel in turn, then Kirrun again.
  for (const char* item : {"zzAd_0", "zzAd_1", "zzAd_2", "zzAd_3", "zzAd_0"}) EXPECT_EQ(Build(), Names{item});
}

TEST_F(AdItems, AnInstalledSiblingGetsItsOwnItemAndLeavesTheCandidates) {
  fake->installed = {AppInfo::Get(ID::Solvey)->bundleId(), AppInfo::Get(ID::Fandrow)->bundleId()};
  core.SetDate(2024, 3, 10);
  // Solvey has an item of its own; Fandrow is only ever advertised, so installed it drops out.
  EXPECT_EQ(Build(), Names{"zLink_1"});
  core.SetDate(2024, 3, 11);
  app::DaysFromInstall::ResetForTests();
  // The number is the place among the remaining candidates: with Solvey and Fandrow gone, Yoskel
  // moves from zzAd_3 to zzAd_1.
  EXPECT_EQ(Build(), (Names{"zLink_1", "zzAd_0"}));  // Kirrun, then Yoskel
  EXPECT_EQ(Build(), (Names{"zLink_1", "zzAd_1"}));
}

TEST_F(AdItems, AFullEditionAddsNothing) {
  AppInfo::SetCurrentProductForTests(ID::TavimoEx);
  core.SetDate(2024, 3, 12);
  EXPECT_EQ(Build(), Names{});
}

}  // namespace
