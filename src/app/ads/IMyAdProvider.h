#pragma once
// An advertising provider as the interstitial scheduler sees it.
namespace app {

class IMyAdProvider {
 public:
  virtual ~IMyAdProvider() = default;
  // Starts loading an interstitial unless one is loaded.
  virtual void RequestInterstitial() = 0;
  // Shows the loaded interstitial; false when none is ready.
  virtual bool ShowInterstitial() = 0;
  // An interstitial is loaded and can be shown.
  virtual bool IsLoadedInterstitial() = 0;
  // A rewarded video is loaded and can be shown.
  virtual bool CanShowRewardedVideo() = 0;
  // Shows the loaded rewarded video.
  virtual void ShowRewardedVideo() = 0;
  // Starts loading a rewarded video unless one is loaded.
  virtual void RequestRewardedVideo() = 0;
};

}  // namespace app
