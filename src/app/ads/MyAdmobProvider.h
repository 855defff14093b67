#pragma once
// The ad provider over the house-ad network: configures the network for an audience of
// children, loads and shows interstitials (and rewarded videos when the scheduler enables
// them), pauses the app while an advertisement covers the screen, and turns every network
// report into a scheduler notification and an analytics event. A tap on an advertisement starts
// the sibling product when it is installed, else opens its store page behind the screen's
// parental gate. One per process, on an object named "MyAdmob" that survives scene loads; a
// duplicate destroys itself.
#include <memory>
#include <string>

#include "app/ads/IMyAdProvider.h"
#include "engine/Event.h"
#include "engine/Component.h"
#include "services/HouseAdNetwork.h"

namespace app {

class MyAdmobProvider : public engine::Component, public IMyAdProvider {
 public:
  static constexpr float REQUEST_DELAY_SECS = 2;
  static constexpr float REWARDED_RETRY_SECS = 10;
  static constexpr float REWARDED_NEXT_SECS = 5;

  static MyAdmobProvider* instance() { return _instance; }
  static void CreateInstance();
  static const std::string& AdmobAppId();
  static const std::string& AdmobInterstitialUnitId();
  static const std::string& AdmobRewardedUnitId() { return _admobRewardedUnitId; }
  // Time and music stand still while an advertisement is on screen.
  static void PauseGame(bool pause);
  // The developers' test devices, registered when the user setting asks for them.
  static std::vector<std::string> TestDeviceIds();
  static void ResetForTests();

  void RequestInterstitial() override;
  bool ShowInterstitial() override;
  bool IsLoadedInterstitial() override;
  bool CanShowRewardedVideo() override;
  void ShowRewardedVideo() override;
  void RequestRewardedVideo() override;

  void doRequestInterstitial();
  services::HouseAdNetwork* Network() const { return _network; }
  const engine::MessageTable* Messages() const override;
  std::string_view TypeName() const override { return "MyAdmobProvider"; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  static void SetAdmobIds();
  static void OnAdClicked(const services::AdCreative& creative);
  void Initialize();
  // The advertisement mark and the products' names in the current language.
  void LabelInventory();
  void OnInterstitialLoaded(std::shared_ptr<services::HouseInterstitialAd> ad, std::optional<services::AdError> error);
  void OnRewardedLoaded(std::shared_ptr<services::HouseRewardedAd> ad, std::optional<services::AdError> error);

  static MyAdmobProvider* _instance;
  static std::string _admobAppId;
  static std::string _admobInterstitialUnitId;
  static std::string _admobRewardedUnitId;

  std::shared_ptr<services::HouseInterstitialAd> interstitialAd;
  std::shared_ptr<services::HouseRewardedAd> rewardedAd;
  services::HouseAdNetwork* _network = nullptr;  // on this object
  engine::Subscription _languageListener;
};

}  // namespace app
