/*
 * Checks what an advert block shows for a given product and what a tap on it does. MakeBlock puts
 * a product id on a new block, adds a label and a parental gate, and steps the world so the block
 * has settled before a test looks at it. The current product, the fake app list and the gate
 * setting steer the outcome, which is read from the block, the gate, the fake and the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ads/AdBlock.h"
#include "app/ads/FakeInstalledApps.h"
#include "app/gate/ParentalGateOpenURL.h"
#include "app/settings/AppSettings.h"
#include "app/settings/CoreWorld.h"
#include "app/ui/FakeScreen.h"
#include "canvas/CanvasText.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

using app::AdBlock;
using app::AppInfo;
using ID = app::AppInfo::ID;

namespace {

// Looked up at the moment of the question, so a test can switch the gate after the fixture is
// built. It keeps its last value for later tests in the same process.
bool gGateOn = true;

class AdBlocks : public ::testing::Test {
 protected:
  AdBlocks() : fake(std::make_shared<core_test::FakeInstalledApps>()) {
    AppInfo::SetInstalledApps(fake);
    app_ui_tests::InstallFakeScreen(core.GetEngine(), 1280, 720);
    app::AppSettings::SetRemoteReaders(
        [](std::string_view key, bool fallback) { return key == "ParentalGate" ? gGateOn : fallback; }, nullptr);
  }
  // The id is set before the step, in time for the block to hide itself or swap its product. gate
  // points at the newest block's gate, so read it before making another block.
  AdBlock* MakeBlock(ID id) {
    engine::SceneObject* o = core.world->Create("adBlock");
    auto* block = o->AddComponent<AdBlock>();
    block->appId = id;
    block->appLabel = core.world->Create("Name", o)->AddComponent<canvas::CanvasText>();
    gate = o->AddComponent<app::ParentalGateOpenURL>();
    core.world->Step();
    return block;
  }

  core_test::CoreWorld core;
  std::shared_ptr<core_test::FakeInstalledApps> fake;
  app::ParentalGateOpenURL* gate = nullptr;
  engine::LogCapture log;
};

TEST_F(AdBlocks, ABlockForTheRunningProductHidesAndAFullEditionAdvertisesFullEditions) {
  EXPECT_FALSE(MakeBlock(ID::TavimoFree)->Owner().ActiveSelf());
  EXPECT_TRUE(MakeBlock(ID::TavimoEx)->Owner().ActiveSelf());  // the free edition advertises its full one
  AdBlock* kirrun = MakeBlock(ID::Kirrun);
  EXPECT_TRUE(kirrun->Owner().ActiveSelf());
  EXPECT_EQ(kirrun->appLabel->text, "Kirrun");
  EXPECT_TRUE(log.HasLine("* AdBlock.LoadImage(), path: AdIcons/Kirrun"));

  AppInfo::SetCurrentProductForTests(ID::TavimoEx);  // a Play Pass product: no block at all
  EXPECT_FALSE(MakeBlock(ID::Kirrun)->Owner().ActiveSelf());

  AppInfo::SetCurrentProductForTests(ID::MurethFull);
  EXPECT_FALSE(MakeBlock(ID::MurethFree)->Owner().ActiveSelf());  // its own free edition
  // The block replaces the product it was given: Kirrun goes in, Dellora is advertised.
  EXPECT_EQ(MakeBlock(ID::Kirrun)->appId, ID::Dellora);
}

// The about screen's five blocks start together: each reports itself once; the blocks of a later
// visit report nothing.
TEST_F(AdBlocks, EveryBlockOfTheFirstScreenWithBlocksReportsItselfOnce) {
  const ID promoted[] = {ID::Kirrun, ID::Solvey, ID::Brennic, ID::Fandrow, ID::Yoskel};
  const auto makeScreen = [&] {
    for (const ID id : promoted) core.world->Create("adBlock")->AddComponent<AdBlock>()->appId = id;
    core.world->Step(2);
  };
  makeScreen();
  for (const ID id : promoted)
    EXPECT_EQ(log.Count("### FBA.LogEvent: cat:AdBlock_Init NOP == " + std::string(AppInfo::IdName(id))), 1) << AppInfo::IdName(id);
  // Without this the lines of the first visit would still be found below.
  log.Clear();
  makeScreen();
  EXPECT_FALSE(log.Contains("AdBlock_Init"));
}

TEST_F(AdBlocks, ATapStartsAnInstalledProductElseOpensItsStorePageBehindTheGate) {
  const std::string store = AppInfo::Get(ID::Kirrun)->appDownloadURL();
  gGateOn = true;
  MakeBlock(ID::Kirrun)->OpenAppUrl();
  EXPECT_EQ(gate->_url, store);
  EXPECT_FALSE(log.Contains("OpenURL"));

  gGateOn = false;
  MakeBlock(ID::Kirrun)->OpenAppUrl();
  EXPECT_TRUE(log.Contains("OpenURL: https://store.example.com/store/apps/details?id=com.quandrel.Kirrun"));

  fake->installed = {AppInfo::Get(ID::Solvey)->bundleId()};
  MakeBlock(ID::Solvey)->OpenAppUrl();
  // A single entry: the two earlier taps on Kirrun, which is not installed, launched nothing.
  EXPECT_EQ(fake->launched, std::vector<std::string>{"com.quandrel.Solvey"});
}

}  // namespace
