#pragma once
// The house-ad network: serves interstitials and rewarded "videos" made from the app's own
// promotion pictures, and shows them full-screen over the app on a layer of their own.
//
// It behaves like a phone ad SDK: it is initialised, takes a request configuration (audience
// of children, content rating, test devices) that is applied and logged, loads an advertisement
// for an ad unit after a short simulated network delay and reports the result, and reports
// opening and closing. Every report is delivered on the main thread, in the network's Update.
// No identifier of the device is stored or sent.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Texture.h"
#include "services/HouseInterstitialAd.h"
#include "services/HouseRewardedAd.h"

namespace services {

class HouseAdOverlay;

struct AdRequestConfiguration {
  enum class ContentRating { G, PG, T, MA };
  bool tagForChildDirectedTreatment = false;
  bool tagForUnderAgeOfConsent = false;
  ContentRating maxAdContentRating = ContentRating::G;
  std::vector<std::string> testDeviceIds;
};

class HouseAdNetwork : public engine::Component {
 public:
  static constexpr int AD_LAYER = 30;
  static constexpr int ERROR_INVALID_REQUEST = 1;
  static constexpr int ERROR_NO_FILL = 3;
  static constexpr int ERROR_ALREADY_SHOWING = 4;

  template <class Ad>
  using LoadCallback = std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)>;

  // ---- set in the scene ----
  float loadDelaySecs = 1.5f;   // simulated network time, real seconds
  float closeDelaySecs = 3.0f;  // an interstitial can be closed this long after it opened
  float videoSecs = 5.0f;       // length of a rewarded video
  std::vector<AdCreative> inventory;
  // The mark that tells the advertisement from the app's own content, in the viewer's language.
  std::string adMark = "Ad";
  // Loads a promotion picture; the resource tree by default.
  std::function<std::shared_ptr<engine::Texture>(std::string_view path)> loadPicture;
  // A tap on the advertisement itself, which then leaves the screen (reporting its closing);
  // unset, the tap is logged and the advertisement stays.
  std::function<void(const AdCreative&)> onAdClicked;

  std::string_view TypeName() const override { return "HouseAdNetwork"; }

  // The network always reports on the main thread; the switch is kept for the caller's log.
  void SetEventsOnMainThread(bool onMainThread) { _eventsOnMainThread = onMainThread; }
  void SetRequestConfiguration(AdRequestConfiguration configuration);
  const AdRequestConfiguration& RequestConfiguration() const { return _configuration; }
  void Initialize(std::function<void()> onComplete);
  bool IsInitialized() const { return _initialized; }

  void LoadInterstitial(std::string unitId, LoadCallback<HouseInterstitialAd> onLoaded);
  void LoadRewarded(std::string unitId, LoadCallback<HouseRewardedAd> onLoaded);

  // ---- the advertisement on screen ----
  const std::shared_ptr<HouseAd>& Showing() const { return _showing; }
  float ShownSecs() const;          // real seconds since it opened
  bool CloseAvailable() const;      // the close control can be used
  float CloseProgress() const;      // 0..1 of the wait for the close control (or of the video)
  void CloseShowing();              // the close control was used
  void ClickShowing();              // the advertisement itself was tapped: see onAdClicked

 protected:
  void Awake() override;
  void Update() override;

 private:
  friend class HouseAd;
  void Present(const std::shared_ptr<HouseAd>& ad);
  void Dismiss();  // off the screen, reporting onClosed
  // Reports the reward once a rewarded video on screen has played to its end.
  void GrantRewardIfEarned();
  void Post(std::function<void()> event);
  float WaitSecs() const;
  // A creative of the inventory whose picture loads, starting at a random one.
  std::optional<std::pair<AdCreative, std::shared_ptr<engine::Texture>>> PickCreative();
  std::optional<AdError> CheckRequest(const std::string& unitId) const;
  template <class Ad>
  engine::Sequence DeliverLoad(std::string unitId, LoadCallback<Ad> onLoaded);

  AdRequestConfiguration _configuration;
  bool _eventsOnMainThread = false;
  bool _initialized = false;
  std::deque<std::function<void()>> _events;
  std::shared_ptr<HouseAd> _showing;
  double _openedAtSecs = 0;
  bool _rewardGranted = false;
  engine::SceneObject* _overlayObject = nullptr;  // child of this object
};

}  // namespace services
