/*
 * Drives the AdMob provider inside a simulated world and reads the results from the log, the
 * analytics events and the provider's network object. Provider() brings the world up; the tests
 * then request or show an ad and move the world's clock by hand, so the delays are exact. Settings
 * that matter at start, such as the product or the rewarded video switch, have to be set before
 * Provider() is called.
 */
#include "AdsTestWorld.h"
#include "engine/Time.h"

using namespace app;

namespace {

class MyAdmobProviderTest : public testing_support::AdsTest {
 protected:
  // The step after the scheduler starts is what lets the provider come into being, so instance()
  // is read only after it.
  MyAdmobProvider* Provider() {
    MakeWorld(2);
    StartScheduler();
    world->Step();
    return MyAdmobProvider::instance();
  }
};

TEST_F(MyAdmobProviderTest, InitialisesTheNetworkForAnAudienceOfChildren) {
  auto* provider = Provider();
  ASSERT_NE(provider, nullptr);
  EXPECT_EQ(provider->Owner().Name(), "MyAdmob");
  const std::string appId = MyAdmobProvider::AdmobAppId();
  EXPECT_TRUE(log.HasLine("* MyAdmob.Initialize, appKey: " + appId));
  EXPECT_TRUE(HasEvent("MyAdmob|Initialize=" + appId));
  EXPECT_TRUE(log.HasLine("AdMob Initialized"));
  // The settings are read back from the network object itself, so they are what requests are made
  // with and not just what was logged. The test device list is empty because this test leaves the
  // debug setting alone.
  const auto& configuration = provider->Network()->RequestConfiguration();
  EXPECT_TRUE(configuration.tagForChildDirectedTreatment);
  EXPECT_TRUE(configuration.tagForUnderAgeOfConsent);
  EXPECT_EQ(configuration.maxAdContentRating, services::AdRequestConfiguration::ContentRating::G);
  EXPECT_TRUE(configuration.testDeviceIds.empty());
  EXPECT_FALSE(log.Contains("SetAdmobIds(), bad AppId"));
}

TEST_F(MyAdmobProviderTest, RegistersTheTestDevicesOnlyWhenTheSettingAsks) {
  MakeWorld(2);
  AppSettings::SetIsDebugTestDevice(true);
  EXPECT_EQ(MyAdmobProvider::TestDeviceIds().size(), 5u);
  for (const auto& id : MyAdmobProvider::TestDeviceIds()) EXPECT_EQ(id.size(), 32u);
}

TEST_F(MyAdmobProviderTest, AProductWithoutIdsGetsPlaceholdersAndAnError) {
  // The product is switched before the world is built, so whatever reads the ids during start
  // already sees TavimoEx. The lookup still answers with an id, and the log line names the product
  // that lacks one.
  AppInfo::SetCurrentProductForTests(AppInfo::ID::TavimoEx);
  MakeWorld(2);
  EXPECT_NE(MyAdmobProvider::AdmobAppId().find("~1111111111111"), std::string::npos);
  EXPECT_TRUE(log.HasLine("SetAdmobIds(), bad AppId: TavimoEx"));
}

TEST_F(MyAdmobProviderTest, LoadsAnInterstitialTwoSecondsAfterTheRequestAndReportsIt) {
  auto* provider = Provider();
  provider->RequestInterstitial();
  // Stopping at 1.9 seconds proves the delay: the request is accepted but the load must not have
  // begun. WaitForLoad then carries the clock past it.
  world->Advance(1.9);
  EXPECT_FALSE(log.HasLine("AdMob: doRequestInterstitial()"));
  WaitForLoad();
  EXPECT_TRUE(log.HasLine("AdMob: doRequestInterstitial()"));
  EXPECT_TRUE(HasEvent("MyAdmob|RequestInterstitial=" + MyAdmobProvider::AdmobInterstitialUnitId()));
  EXPECT_TRUE(log.Contains("Interstitial ad loaded with response : "));
  EXPECT_TRUE(HasEvent("MyAdmob_Events|Interstitial=OnAdLoaded"));
  EXPECT_TRUE(log.HasLine("* AdMan Notify: InsterstitialLoaded"));
  EXPECT_TRUE(provider->IsLoadedInterstitial());

  // With an ad already held, a further request must end at once. The IsInvoking check shows that
  // no delayed load was left pending, which the log alone would not reveal.
  provider->RequestInterstitial();
  EXPECT_TRUE(log.HasLine("AdMob: RequestInterstitial() - Already Loaded"));
  EXPECT_FALSE(world->GetEngine().IsInvoking(provider, "doRequestInterstitial"));
}

TEST_F(MyAdmobProviderTest, AFailedLoadIsReportedAndNotRetried) {
  auto* provider = Provider();
  // With the inventory emptied the network has nothing to serve, so the load ends in "No fill".
  provider->Network()->inventory.clear();
  provider->RequestInterstitial();
  WaitForLoad();
  EXPECT_TRUE(log.Contains("interstitial ad failed to load an ad with error : No fill"));
  bool reported = false;
  // Only the start is compared, because the event text may go on after the reason.
  for (const auto& text : EventTexts()) reported |= text.starts_with("MyAdmob_Event|OnAdFailedToLoad=No fill");
  EXPECT_TRUE(reported);
  EXPECT_TRUE(log.HasLine("* AdMan Notify: InsterstitiaFailedToLoad"));
  // The first request has already logged this line, so the log is emptied before looking for a
  // retry. Five seconds is well over the two second delay, so a retry scheduled on failure would
  // show up.
  log.Clear();
  world->Advance(5);
  EXPECT_FALSE(log.Contains("AdMob: doRequestInterstitial()"));
}

TEST_F(MyAdmobProviderTest, ShowingWithNothingLoadedAnswersNotReady) {
  auto* provider = Provider();
  EXPECT_FALSE(provider->ShowInterstitial());
  EXPECT_TRUE(HasEvent("MyAdmob|ShowInterstitial=Not Ready"));
}

TEST_F(MyAdmobProviderTest, TimeAndMusicStandStillWhileAnInterstitialIsOpen) {
  auto* provider = Provider();
  provider->RequestInterstitial();
  WaitForLoad();
  ASSERT_TRUE(provider->ShowInterstitial());
  // The effects of opening are checked only after the world has taken a step, and the same holds
  // for closing further down.
  world->Step();
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  EXPECT_TRUE(MyMusic::Mute());
  EXPECT_TRUE(HasEvent("MyAdmob_Events|Interstitial=OnAdOpened"));
  EXPECT_TRUE(log.HasLine("* AdMan Notify: InsterstitialOpened"));
  // Showing uses the ad up: the provider no longer counts it as loaded even while it is still
  // open.
  EXPECT_FALSE(provider->IsLoadedInterstitial());

  world->Advance(provider->Network()->closeDelaySecs);
  provider->Network()->CloseShowing();
  world->Step();
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(MyMusic::Mute());
  EXPECT_TRUE(HasEvent("MyAdmob_Events|Interstitial=OnAdClosed"));
  EXPECT_TRUE(log.HasLine("* AdMan Notify: InsterstitialClosed"));
}

TEST_F(MyAdmobProviderTest, ADuplicateProviderRemovesItself) {
  auto* provider = Provider();
  // The second provider is created while the first is alive. After two steps the first must still
  // be the instance and the only one left, so it is the newcomer that goes.
  world->Create("MyAdmob")->AddComponent<MyAdmobProvider>();
  world->Step(2);
  EXPECT_EQ(MyAdmobProvider::instance(), provider);
  EXPECT_EQ(world->GetEngine().FindObjectsOfType<MyAdmobProvider>().size(), 1u);
}

TEST_F(MyAdmobProviderTest, RewardedVideosLoadAtStartWhenEnabledAndReportTheReward) {
  AppInfo::SetCurrentProductForTests(AppInfo::ID::Lorvick);
  // No test code requests a video, so the switch must be on before the provider starts; the load
  // is part of its start.
  AdMan::SetRewardedVideoEnabled(true);
  auto* provider = Provider();
  EXPECT_TRUE(log.HasLine("Loading the rewarded ad."));
  world->Advance(2);
  ASSERT_TRUE(provider->CanShowRewardedVideo());
  EXPECT_TRUE(log.HasLine("* AdMan Notify: RewardedVideoLoaded"));
  provider->ShowRewardedVideo();
  // The extra 0.1 seconds puts the clock past the end of the video instead of exactly on it.
  world->Advance(provider->Network()->videoSecs + 0.1);
  EXPECT_TRUE(HasEvent("MyAdmob_Events|RewardVideo=OnRewardVideoRewarded"));
  EXPECT_TRUE(log.HasLine("* AdMan Notify: RewardedVideoFinished"));
}

}  // namespace
