#pragma once
// The thin front to the one ad provider (none until it is created). As a component placed in a
// scene it creates the provider, if there is none yet, before its first frame.
#include "app/ads/IMyAdProvider.h"
#include "engine/Component.h"

namespace app {

class MyAdManager : public engine::Component {
 public:
  static IMyAdProvider* myAdProvider();
  static void CreateInstance();
  static void LoadInterstitial();
  static bool IsLoadedInterstitial();
  static bool ShowInterstitial();
  static bool CanShowRewardedVideo();
  static void ShowRewardedVideo();

  std::string_view TypeName() const override { return "MyAdManager"; }

 protected:
  void Start() override { CreateInstance(); }
};

}  // namespace app
