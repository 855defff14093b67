/*
 * Checks the links of the About dialog: which address each one hands over, whether it waits for
 * the parental gate, what is logged and which scene is active afterwards. The fixture builds the
 * dialog and the gate opener on one object, so the gate's answers can be sent to it as messages.
 * Opened links are read from the captured log, and started apps from a fake that the fixture
 * shares with the app. A separate test covers the parsing of the link configuration.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ads/AppInfo.h"
#include "app/ads/FakeInstalledApps.h"
#include "app/analytics/FBA.h"
#include "app/gate/About.h"
#include "app/gate/MakerLinks.h"
#include "app/gate/ParentalGateOpenURL.h"
#include "app/gate/RateNowSign.h"
#include "app/navigation/Levels.h"
#include "app/settings/AppSettings.h"
#include "app/settings/CoreWorld.h"
#include "app/ui/FakeScreen.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

using app::About;
using ID = app::AppInfo::ID;

namespace {

// A namespace variable because the reader that returns it captures nothing. It keeps its value
// between tests, so each dialog sets it afresh.
bool gGateOn = true;

class AboutLinks : public ::testing::Test {
 protected:
  AboutLinks() : fake(std::make_shared<core_test::FakeInstalledApps>()) {
    // The repository's own link file is used, so a changed address there has to be changed in the
    // expected ones below too.
    core.WriteAsset("links.json", core_test::ReadFile(core_test::RepoRoot() / "assets/links.json"));
    // The fixture keeps its own pointer to the fake, through which tests set the installed apps
    // and read the started ones.
    app::AppInfo::SetInstalledApps(fake);
    app_ui_tests::InstallFakeScreen(core.GetEngine(), 1280, 720);  // a platform that opens links
    app::AppSettings::SetRemoteReaders(
        [](std::string_view key, bool fallback) { return key == "ParentalGate" ? gGateOn : fallback; }, nullptr);
    core.GetEngine().RegisterScene(app::Levels::MainMenu, "MainMenu", [](engine::Scene&) {});
    core.GetEngine().RegisterScene(app::Levels::About, "About", [](engine::Scene&) {});
    // The step after the request lets the scene change happen, so each test begins in the About
    // scene.
    core.GetEngine().LoadScene(app::Levels::About);
    core.world->Step();
  }
  // The dialog with its gate opener (a gate without a dialog template: the test answers for it).
  About* MakeAbout(bool gateOn) {
    // Set before the dialog exists, so whatever it reads from its start on sees the wanted value.
    gGateOn = gateOn;
    engine::SceneObject* dialog = core.world->Create("About");
    About* about = dialog->AddComponent<About>();
    // Points to the newest dialog's gate; each call replaces it.
    gate = dialog->AddComponent<app::ParentalGateOpenURL>();
    core.world->Step();
    return about;
  }
  // The event must have exactly one parameter, named Click. The value is read as a string only
  // after those checks, since std::get throws on another type.
  bool LoggedClick(const std::string& label) const {
    for (const auto& e : app::FBA::Service().RecentEvents())
      if (e.name == "About" && e.parameters.size() == 1 && e.parameters[0].name == "Click" &&
          std::get<std::string>(e.parameters[0].value) == label)
        return true;
    return false;
  }
  int SceneIndex() { return core.GetEngine().ActiveScene().BuildIndex(); }

  core_test::CoreWorld core;
  std::shared_ptr<core_test::FakeInstalledApps> fake;
  app::ParentalGateOpenURL* gate = nullptr;
  engine::LogCapture log;
};

TEST_F(AboutLinks, EveryLinkOpensItsAddressBehindTheGateOrAtOnce) {
  struct Case {
    // Pointers to members let one loop press all the buttons, as the handlers share one signature.
    void (About::*handler)();
    const char* label;  // empty: not reported
    std::string url;  // as handed to the gate
  };
  const Case cases[] = {
      {&About::OnWebsiteClick, "OnWebsiteClick", "https://quandrel.example/?app=tv"},
      {&About::OnAllApplicationsClick, "OnAllApplicationsClick",
       "https://store.example.com/store/apps/developer?id=QUANDREL"},
      {&About::OnVKontakteClick, "OnVKontakteClick", "https://vk.com/quandrel.example"},
      {&About::OnFacebookClick, "OnFacebookClick", "https://www.facebook.com/quandrel.example"},
      {&About::OnYoutubeClick, "OnYoutubeClick", "https://www.youtube.com/@quandrel.example"},
      {&About::OnPrivacyPolicyClick, "OnPrivacyPolicyClick", "https://quandrel.example/privacy"},
      {&About::OnEmailClick, "OnEmailClick", "mailto:support@quandrel.example?subject=%5BAndroid-Tavimo-EN%5D"},
      {&About::OnRateClick, "OnRateClick", "market://details?id=com.quandrel.Tavimo"},
      {&About::OnPurchaseClick, "OnPurchaseClick", app::AppInfo::AppPurchaseURL()},
      {&About::HowToBuyInRussia, "", "https://quandrel.example/?act=buy-ru&app=Tavimo"},
  };
  for (const Case& c : cases) {
    // Each link runs twice, gated and ungated. The log, the events and the scene are renewed for
    // each round, so nothing left by the round before can satisfy a check.
    for (const bool gateOn : {true, false}) {
      SCOPED_TRACE(std::string(c.label) + " " + c.url + (gateOn ? ", gate on" : ", gate off"));
      log.Clear();
      app::FBA::ResetForTests();
      core.GetEngine().LoadScene(app::Levels::About);
      core.world->Step();
      About* about = MakeAbout(gateOn);
      (about->*c.handler)();
      const std::string pending = gate->_url;  // read now: a link opened at once leaves the screen
      core.world->Step();
      // For an unreported link the label is empty and the search must find nothing.
      EXPECT_EQ(LoggedClick(c.label), *c.label != '\0');
      // The device opens store links as the store's web page.
      const std::string market = "market://details?id=";
      // Only the package id after the prefix is carried over to the web address; links of other
      // kinds stay as they are.
      const std::string opened = c.url.starts_with(market)
                                     ? "https://store.example.com/store/apps/details?id=" + c.url.substr(market.size())
                                     : c.url;
      // With the gate on the address waits in the gate and is not opened; with it off nothing is
      // left waiting.
      EXPECT_EQ(pending, gateOn ? c.url : "");
      EXPECT_EQ(log.HasLine("OpenURL: " + opened), !gateOn);
      // Without the gate the link leaves the dialog at once; with it the dialog waits.
      EXPECT_EQ(SceneIndex(), gateOn ? app::Levels::About : app::Levels::MainMenu);
    }
  }
}

TEST_F(AboutLinks, PassingTheGateForTheRateLinkOpensItThenClosesTheDialogAndRecordsTheVisit) {
  About* about = MakeAbout(true);
  about->OnRateClick();
  // The message stands for the parent's answer, since no gate dialog is shown here.
  about->Owner().SendMessage("ParentalGateCancel");
  EXPECT_TRUE(about->isRateNowClick);  // a cancelled gate keeps the rating pending
  about->OnWebsiteClick();             // until another link is asked for
  EXPECT_FALSE(about->isRateNowClick);
  about->Owner().SendMessage("ParentalGateCancel");
  // Asked for again, because the website link has cleared the pending rating.
  about->OnRateClick();
  about->Owner().SendMessage("ParentalGateAccept");
  // The visit is stored as soon as the gate is passed, before the link has opened.
  EXPECT_EQ(core.GetEngine().Prefs().GetInt("IsReviewLinkVisited"), 1);
  EXPECT_FALSE(about->isRateNowClick);
  core.world->Advance(0.45);  // past the dialog's 0.4 s, before the link's 0.5 s
  EXPECT_EQ(SceneIndex(), app::Levels::About);
  EXPECT_FALSE(log.Contains("OpenURL"));
  // 0.6 s in total, now past the link's delay as well: the link opens and the dialog gives way to
  // the menu.
  core.world->Advance(0.15);
  EXPECT_TRUE(log.HasLine("OpenURL: https://store.example.com/store/apps/details?id=com.quandrel.Tavimo"));
  EXPECT_EQ(SceneIndex(), app::Levels::MainMenu);
}

TEST_F(AboutLinks, TheRateLinkOpenedAtOnceRecordsTheVisitToo) {
  MakeAbout(false)->OnRateClick();
  // Checked without a step, so the visit has to be stored within the click itself.
  EXPECT_EQ(core.GetEngine().Prefs().GetInt("IsReviewLinkVisited"), 1);
}

TEST_F(AboutLinks, AnInstalledFullEditionIsStartedInsteadOfItsStorePage) {
  // The fake reports the full edition as installed; its id is taken from the app's own table and
  // compared below with the written-out one.
  fake->installed = {app::AppInfo::Get(ID::TavimoEx)->bundleId()};
  MakeAbout(false)->OnPurchaseClick();
  EXPECT_EQ(fake->launched, std::vector<std::string>{"com.quandrel.TavimoFull"});
  EXPECT_FALSE(log.Contains("OpenURL"));
}

TEST_F(AboutLinks, TheVersionLabelShowsTheVersionAndTheEdition) {
  EXPECT_EQ(About::VersionText(), "Version 9.4.2 · Free version");
}

TEST(MakerLinks, AMalformedConfigurationNamesItsFault) {
  const auto incomplete = app::MakerLinks::Parse(R"({"privacyPolicy": "p", "vkontakte": "v", "youtube": "y"})");
  // Fatal on purpose: there is an error to read only when parsing has failed.
  ASSERT_FALSE(incomplete);
  EXPECT_EQ(incomplete.error().ToString(), "links.json: \"facebook\" is missing");
  EXPECT_FALSE(app::MakerLinks::Parse("{").has_value());
  // Encoding goes byte by byte: é is two bytes in UTF-8 and gives %C3%A9, and a space becomes %20,
  // not a plus sign.
  EXPECT_EQ(app::MakerLinks::PercentEncode("[a b]&?=é"), "%5Ba%20b%5D%26%3F%3D%C3%A9");
}

}  // namespace
