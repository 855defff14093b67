/*
 * Loads, shows and reports interstitials and rewarded videos from a HouseAdNetwork whose creatives
 * are the cross-promotion products. CreateInstance places the component, Start makes it the single
 * instance, and Initialize sets up the network, which has to happen before an ad is loaded.
 * Interstitials load on request after a delay, while rewarded videos, once started, keep reloading
 * after a failure or a close. Ad events go to FBA for analytics, and those the game reacts to also
 * go to AdMan::Notify.
 */
#include "app/ads/MyAdmobProvider.h"

#include <set>

#include "app/ads/AdMan.h"
#include "app/ads/AppInfo.h"
#include "app/analytics/FBA.h"
#include "app/gate/OutboundLink.h"
#include "app/gate/ParentalGateOpenURL.h"
#include "app/localization/MyLang.h"
#include "app/settings/AppSettings.h"
#include "app/ui/MyMusic.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace app {
namespace {

using Notification = AdMan::AdNotification;
using ID = AppInfo::ID;

// Ad network ids per product (configuration): a publisher-scoped prefix, then "~" and the app
// number, or "/" and the unit number.
constexpr std::string_view PUBLISHER = "house-pub-4829173605518204";
const std::set<ID> PRODUCTS_WITH_IDS{ID::TavimoFree, ID::Solvey,  ID::Kirrun, ID::Fandrow, ID::Gorlem, ID::Jubrin,
                                     ID::Nimsel,     ID::Rendiv, ID::Sarnow, ID::Ulvast,  ID::Wembrick};
const std::set<ID> PRODUCTS_WITH_REWARDED{ID::Lorvick, ID::Pobrant};

// Takes a 64-bit base because values such as 5100000000 do not fit in 32 bits.
std::string Digits(std::int64_t base, int id) { return std::to_string(base + id); }

// The product word of a promotion set: "MurethFree" -> "Mureth".
std::string SetWord(std::string name) {
  for (std::string_view suffix : {"Free", "Full"})
    if (name.size() > suffix.size() && name.ends_with(suffix)) name.resize(name.size() - suffix.size());
  return name;
}

// The cross-promotion products of this build, each with its promotion pictures.
std::vector<services::AdCreative> Inventory() {
  std::vector<services::AdCreative> inventory;
  for (ID id : AppInfo::CrossPromoIdsList()) {
    const std::string name(AppInfo::IdName(id));
    // The product name must stay the exact ID name: LabelInventory and OnAdClicked turn it back
    // into a product with ParseId. SetWord makes both editions share one icon,
    // "zMoreApps/Icons/zMureth" for MurethFree and MurethFull.
    inventory.push_back({name, {"AdIcons/" + name, "zMoreApps/Icons/z" + SetWord(name)}, name});
  }
  return inventory;
}

}  // namespace

MyAdmobProvider* MyAdmobProvider::_instance = nullptr;
std::string MyAdmobProvider::_admobAppId;
std::string MyAdmobProvider::_admobInterstitialUnitId;
std::string MyAdmobProvider::_admobRewardedUnitId;

const engine::MessageTable* MyAdmobProvider::Messages() const {
  // Invoke finds its target by these texts, so they must match the names passed to it in this
  // class.
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&MyAdmobProvider::doRequestInterstitial>("doRequestInterstitial"),
      engine::Handler<&MyAdmobProvider::RequestRewardedVideo>("RequestRewardedVideo"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

// _instance is set in Start, not here, so a second call before Start has run makes another object,
// which Start then destroys.
void MyAdmobProvider::CreateInstance() {
  if (_instance) return;
  engine::Engine::Current().CreateObject("MyAdmob")->AddComponent<MyAdmobProvider>();
}

// Works out the ids once; a non-empty app id marks them as done. Solvey (3) gets app number
// 5100000003, interstitial unit 6100000003 and an empty rewarded id, while Pobrant (19) also gets
// rewarded unit 7100000019. A product in neither set gets filler ids of ones after the
// "house-pub-" prefix, and an error in the log.
void MyAdmobProvider::SetAdmobIds() {
  if (!_admobAppId.empty()) return;
  const ID id = AppInfo::Id();
  const int n = static_cast<int>(id);
  if (PRODUCTS_WITH_IDS.contains(id) || PRODUCTS_WITH_REWARDED.contains(id)) {
    _admobAppId = std::string(PUBLISHER) + "~" + Digits(5100000000, n);
    _admobInterstitialUnitId = std::string(PUBLISHER) + "/" + Digits(6100000000, n);
    _admobRewardedUnitId = PRODUCTS_WITH_REWARDED.contains(id) ? std::string(PUBLISHER) + "/" + Digits(7100000000, n) : "";
    return;
  }
  const std::string prefix(PUBLISHER.substr(0, PUBLISHER.rfind('-') + 1));
  _admobAppId = prefix + std::string(13, '1') + "~" + std::string(14, '1');
  _admobInterstitialUnitId = prefix + std::string(11, '1') + "/" + std::string(14, '1');
  _admobRewardedUnitId.clear();
  engine::Log::Error("SetAdmobIds(), bad AppId: " + std::string(AppInfo::IdName(id)));
}

const std::string& MyAdmobProvider::AdmobAppId() {
  SetAdmobIds();
  return _admobAppId;
}

const std::string& MyAdmobProvider::AdmobInterstitialUnitId() {
  SetAdmobIds();
  return _admobInterstitialUnitId;
}

std::vector<std::string> MyAdmobProvider::TestDeviceIds() {
  if (!AppSettings::IsDebugTestDevice()) return {};
  return {"5f2c8e1a9b7d4c3e8a6f0b1d2e4c6a8b", "a1b2c3d4e5f60718293a4b5c6d7e8f90", "0d9c8b7a6f5e4d3c2b1a09f8e7d6c5b4",
          "3e5a7c9b1d0f2e4a6c8b0d1f3e5a7c9b", "c4a2e6f8b0d1c3e5a7f9b2d4c6e8a0f1"};
}

// Resuming sets the time scale to 1 and unmutes, whatever the values were before the pause.
void MyAdmobProvider::PauseGame(bool pause) {
  engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
  MyMusic::SetMute(pause);
}

void MyAdmobProvider::ResetForTests() {
  _instance = nullptr;
  _admobAppId.clear();
  _admobInterstitialUnitId.clear();
  _admobRewardedUnitId.clear();
}

void MyAdmobProvider::Start() {
  if (_instance && _instance != this) {
    engine::Destroy(&Owner());
    return;
  }
  _instance = this;
  Owner().DontDestroyOnLoad();
  Initialize();
}

void MyAdmobProvider::OnDestroy() {
  // A duplicate that Start destroyed also comes through here, and it must not clear the pointer to
  // the instance that remains.
  if (_instance == this) _instance = nullptr;
  _languageListener.Reset();
}

// Runs at setup and again after each language change, because the mark and the display names are
// stored in the network as finished texts. A creative whose name is no known product keeps the
// name it has.
void MyAdmobProvider::LabelInventory() {
  if (!_network) return;
  _network->adMark = MyLang::Get("AD_MARK");
  for (services::AdCreative& creative : _network->inventory)
    if (const auto id = AppInfo::ParseId(creative.productName))
      if (const AppInfo* product = AppInfo::Get(*id)) creative.displayName = product->getLocalizedAppName();
}

void MyAdmobProvider::Initialize() {
  // AdmobAppId also fills the two unit ids, which RequestRewardedVideo counts on when it reads its
  // id directly.
  FBA::LogEvent("MyAdmob", "Initialize", AdmobAppId());
  engine::Log::Info("* MyAdmob.Initialize, appKey: " + AdmobAppId());

  _network = Owner().AddComponent<services::HouseAdNetwork>();
  _network->inventory = Inventory();
  LabelInventory();
  // The callback holds a plain this, so OnDestroy has to reset the listener before the component
  // is gone.
  _languageListener = MyLang::OnLanguageChanged().Subscribe([this] { LabelInventory(); });
  _network->onAdClicked = &OnAdClicked;
  _network->SetEventsOnMainThread(true);
  services::AdRequestConfiguration configuration;
  configuration.tagForChildDirectedTreatment = true;
  configuration.tagForUnderAgeOfConsent = true;
  configuration.maxAdContentRating = services::AdRequestConfiguration::ContentRating::G;
  configuration.testDeviceIds = TestDeviceIds();
  // The inventory, click handler and child-directed settings are all in place before the network
  // starts and the first video is requested, so no request goes out without them.
  _network->SetRequestConfiguration(std::move(configuration));
  _network->Initialize([] { engine::Log::Info("AdMob Initialized"); });
  if (AdMan::IsRewardedVideoEnabled()) RequestRewardedVideo();
}

void MyAdmobProvider::OnAdClicked(const services::AdCreative& creative) {
  FBA::LogEvent("MyAdmob Events", "Interstitial", "OnAdClicked");
  const std::optional<ID> id = AppInfo::ParseId(creative.productName);
  AppInfo* app = id ? AppInfo::Get(*id) : nullptr;
  if (!app) return;
  // Also true when only the full edition is installed, and StartAppIfInstalled then prefers that
  // edition. Otherwise the click leads to the store link, handed over together with the scene's
  // parental gate.
  if (app->isAppInstalled()) {
    app->StartAppIfInstalled();
    return;
  }
  auto* gate = engine::Engine::Current().FindObjectOfType<ParentalGateOpenURL>();
  OpenOutboundLink(gate, app->appDownloadURL());
}

// ---------------------------------------------------------------- interstitials

void MyAdmobProvider::RequestInterstitial() {
  if (interstitialAd && interstitialAd->CanShowAd()) {
    engine::Log::Info("AdMob: RequestInterstitial() - Already Loaded");
    return;
  }
  Invoke("doRequestInterstitial", REQUEST_DELAY_SECS);
}

void MyAdmobProvider::doRequestInterstitial() {
  // Checked again because another load may have finished during the delay since
  // RequestInterstitial.
  if (IsLoadedInterstitial()) {
    engine::Log::Info("AdMob: doRequestInterstitial() - Already Loaded");
    return;
  }
  engine::Log::Info("AdMob: doRequestInterstitial()");
  if (interstitialAd) interstitialAd->Destroy();
  interstitialAd.reset();
  FBA::LogEvent("MyAdmob", "RequestInterstitial", AdmobInterstitialUnitId());
  // The answer may come after this component is destroyed; the handle then tests false and the ad
  // is dropped.
  engine::Handle<MyAdmobProvider> self(this);
  _network->LoadInterstitial(AdmobInterstitialUnitId(), [self](auto ad, auto error) {
    if (self) self->OnInterstitialLoaded(std::move(ad), std::move(error));
  });
}

void MyAdmobProvider::OnInterstitialLoaded(std::shared_ptr<services::HouseInterstitialAd> ad,
                                           std::optional<services::AdError> error) {
  // No retry is scheduled here, unlike for rewarded videos: the next attempt needs another
  // RequestInterstitial.
  if (error || !ad) {
    const std::string text = error ? error->message : std::string();
    engine::Log::Error("interstitial ad failed to load an ad with error : " + text);
    FBA::LogEvent("MyAdmob Event", "OnAdFailedToLoad", text);
    AdMan::Notify(Notification::InterstitialFailedToLoad);
    return;
  }
  engine::Log::Info("Interstitial ad loaded with response : " + ad->ResponseInfo());
  ad->onOpened = [] {
    FBA::LogEvent("MyAdmob Events", "Interstitial", "OnAdOpened");
    AdMan::Notify(Notification::InterstitialOpened);
    PauseGame(true);
  };
  ad->onClosed = [] {
    FBA::LogEvent("MyAdmob Events", "Interstitial", "OnAdClosed");
    AdMan::Notify(Notification::InterstitialClosed);
    PauseGame(false);
  };
  // Stored before the notification, so a listener that shows the ad at once finds it ready.
  interstitialAd = std::move(ad);
  FBA::LogEvent("MyAdmob Events", "Interstitial", "OnAdLoaded");
  AdMan::Notify(Notification::InterstitialLoaded);
}

bool MyAdmobProvider::ShowInterstitial() {
  if (!IsLoadedInterstitial()) {
    FBA::LogEvent("MyAdmob", "ShowInterstitial", "Not Ready");
    return false;
  }
  FBA::LogEvent("MyAdmob", "ShowInterstitial", "OK");
  interstitialAd->Show();
  return true;
}

bool MyAdmobProvider::IsLoadedInterstitial() { return interstitialAd && interstitialAd->CanShowAd(); }

// ---------------------------------------------------------------- rewarded videos

void MyAdmobProvider::RequestRewardedVideo() {
  if (rewardedAd) {
    if (rewardedAd->CanShowAd()) {
      engine::Log::Info("AdMob: RequestRewardedVideo() - LOADED");
      return;
    }
    // An ad that can no longer be shown, such as one already used, is released before its
    // successor is loaded.
    rewardedAd->Destroy();
    rewardedAd.reset();
  }
  engine::Log::Info("Loading the rewarded ad.");
  engine::Handle<MyAdmobProvider> self(this);
  _network->LoadRewarded(_admobRewardedUnitId, [self](auto ad, auto error) {
    if (self) self->OnRewardedLoaded(std::move(ad), std::move(error));
  });
}

void MyAdmobProvider::OnRewardedLoaded(std::shared_ptr<services::HouseRewardedAd> ad,
                                       std::optional<services::AdError> error) {
  if (error || !ad) {
    const std::string text = error ? error->message : std::string();
    engine::Log::Error("Rewarded ad failed to load an ad with error : " + text);
    FBA::LogEvent("MyAdmob Events", "RewardVideo", "OnRewardVideoFailedToLoad: " + text);
    AdMan::Notify(Notification::RewardVideoFailedToLoad);
    // Repeats for as long as loading fails, each time after REWARDED_RETRY_SECS.
    Invoke("RequestRewardedVideo", REWARDED_RETRY_SECS);
    return;
  }
  engine::Log::Info("Rewarded ad loaded with response : " + ad->ResponseInfo());
  engine::Handle<MyAdmobProvider> self(this);
  // The close is reported even if the provider is gone; only the request for the next video needs
  // it alive.
  ad->onClosed = [self] {
    FBA::LogEvent("MyAdmob Events", "RewardVideo", "OnRewardVideoClosed");
    AdMan::Notify(Notification::RewardedVideoClosed);
    if (self) self->Invoke("RequestRewardedVideo", REWARDED_NEXT_SECS);
  };
  ad->onOpened = [] { FBA::LogEvent("MyAdmob Events", "RewardVideo", "OnRewardVideoOpening"); };
  ad->onFailedToShow = [](const services::AdError& e) {
    engine::Log::Error("Rewarded ad failed to open full screen content with error : " + e.message);
    FBA::LogEvent("MyAdmob Events", "RewardVideo", "OnRewardedAdFailedToShow");
  };
  rewardedAd = std::move(ad);
  FBA::LogEvent("MyAdmob Events", "RewardVideo", "OnRewardVideoLoaded");
  AdMan::Notify(Notification::RewardedVideoLoaded);
}

bool MyAdmobProvider::CanShowRewardedVideo() { return rewardedAd && rewardedAd->CanShowAd(); }

void MyAdmobProvider::ShowRewardedVideo() {
  if (!CanShowRewardedVideo()) return;
  // RewardedVideoFinished is sent from this reward callback alone. Closing the video sends
  // RewardedVideoClosed, so a close by itself does not report an earned reward.
  rewardedAd->Show([](const services::AdReward&) {
    FBA::LogEvent("MyAdmob Events", "RewardVideo", "OnRewardVideoRewarded");
    AdMan::Notify(Notification::RewardedVideoFinished);
  });
}

}  // namespace app
