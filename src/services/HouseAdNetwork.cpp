/*
 * Runs an advertisement from request to closing: it loads one after a delay, shows it on an
 * overlay object, times it, grants the reward and takes it down. _showing is the state the methods
 * share: Present sets it, Dismiss clears it, and the timing methods read it with _openedAtSecs.
 * Reports to handlers go through Post into a queue that Update empties in order, so a handler does
 * not run inside the call that caused it. Awake must run before Present, which needs the overlay
 * object.
 */
#include "services/HouseAdNetwork.h"

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ResourceStore.h"
#include "engine/Time.h"
#include "services/HouseAdOverlay.h"

namespace services {
namespace {

const char* RatingName(AdRequestConfiguration::ContentRating rating) {
  switch (rating) {
    case AdRequestConfiguration::ContentRating::G: return "G";
    case AdRequestConfiguration::ContentRating::PG: return "PG";
    case AdRequestConfiguration::ContentRating::T: return "T";
    default: return "MA";
  }
}

const char* YesNo(bool value) { return value ? "True" : "False"; }

}  // namespace

void HouseAdNetwork::Awake() {
  // A loader set before Awake is kept.
  if (!loadPicture) loadPicture = [](std::string_view path) { return engine::Engine::Current().Resources().LoadTexture(path); };
  // The overlay: far from the app's objects, drawn and hit-tested only on the network's layer.
  _overlayObject = Owner().CreateChild("HouseAdOverlay");
  _overlayObject->SetLayer(AD_LAYER);
  // Hidden until Present switches it on; Dismiss hides it again.
  _overlayObject->SetActive(false);
  _overlayObject->GetTransform().SetLocalPosition({0, 0, -5});
  auto* cam = _overlayObject->AddComponent<engine::Camera>();
  cam->depth = 1000;
  // The mask has bit 30 alone, so this camera draws no other layer.
  cam->cullingMask = 1u << AD_LAYER;
  cam->clearFlags = engine::Camera::ClearFlags::Nothing;
  // Nearer than anything else for every camera's ray, so that nothing beneath is hit.
  auto* collider = _overlayObject->AddComponent<engine::BoxCollider>();
  collider->size = {1e6f, 1e6f, 0};
  auto* overlay = _overlayObject->AddComponent<HouseAdOverlay>();
  overlay->network = this;
  overlay->camera = cam;
}

void HouseAdNetwork::SetRequestConfiguration(AdRequestConfiguration configuration) {
  _configuration = std::move(configuration);
  engine::Log::Info(std::string("* HouseAds: request configuration: child-directed ") +
                    YesNo(_configuration.tagForChildDirectedTreatment) + ", under age of consent " +
                    YesNo(_configuration.tagForUnderAgeOfConsent) + ", max ad content rating " +
                    RatingName(_configuration.maxAdContentRating) + ", test devices " +
                    std::to_string(_configuration.testDeviceIds.size()));
}

void HouseAdNetwork::Initialize(std::function<void()> onComplete) {
  engine::Log::Info("* HouseAds: initialize, " + std::to_string(inventory.size()) + " products, events on main thread " +
                    YesNo(_eventsOnMainThread));
  // IsInitialized turns true only when Update runs this, just before onComplete is called.
  Post([this, onComplete = std::move(onComplete)] {
    _initialized = true;
    if (onComplete) onComplete();
  });
}

void HouseAdNetwork::LoadInterstitial(std::string unitId, LoadCallback<HouseInterstitialAd> onLoaded) {
  StartSequence(DeliverLoad<HouseInterstitialAd>(std::move(unitId), std::move(onLoaded)));
}

void HouseAdNetwork::LoadRewarded(std::string unitId, LoadCallback<HouseRewardedAd> onLoaded) {
  StartSequence(DeliverLoad<HouseRewardedAd>(std::move(unitId), std::move(onLoaded)));
}

// Only an empty unit id makes a request fail; the audience settings lead to a log entry and the
// request goes on.
std::optional<AdError> HouseAdNetwork::CheckRequest(const std::string& unitId) const {
  if (unitId.empty()) return AdError{ERROR_INVALID_REQUEST, "Invalid request: no ad unit id"};
  // The audience is children: only general-audience advertisements may be served.
  if (!_configuration.tagForChildDirectedTreatment || _configuration.maxAdContentRating != AdRequestConfiguration::ContentRating::G)
    engine::Log::Warning("* HouseAds: request for " + unitId + " without child-directed treatment; served as such");
  return std::nullopt;
}

// A coroutine that outlives the call that started it, so both parameters are taken by value and
// live in its frame across the wait. The callback gets either an advertisement or an error, with
// the other one empty.
template <class Ad>
engine::Sequence HouseAdNetwork::DeliverLoad(std::string unitId, LoadCallback<Ad> onLoaded) {
  co_await engine::RealSeconds(loadDelaySecs);
  // Checked after the delay, so a configuration set while the request was waiting counts.
  std::optional<AdError> error = CheckRequest(unitId);
  std::shared_ptr<Ad> ad;
  if (!error) {
    if (auto picked = PickCreative()) ad = std::make_shared<Ad>(*this, unitId, std::move(picked->first), std::move(picked->second));
    else error = AdError{ERROR_NO_FILL, "No fill: no promotion picture could be loaded"};
  }
  Post([ad, error, onLoaded = std::move(onLoaded)] {
    if (onLoaded) onLoaded(ad, error);
  });
}

std::optional<std::pair<AdCreative, std::shared_ptr<engine::Texture>>> HouseAdNetwork::PickCreative() {
  if (inventory.empty()) return std::nullopt;
  const int count = static_cast<int>(inventory.size());
  const int first = engine::Random::Current().Range(0, count);
  for (int i = 0; i < count; ++i) {
    // Wraps around so that each entry is tried once: with 3 entries and first = 2 the order is 2,
    // 0, 1. The first picture that loads wins, and the creative is copied into the result, so
    // later changes to the inventory do not reach a loaded advertisement.
    const AdCreative& creative = inventory[static_cast<size_t>((first + i) % count)];
    for (const std::string& path : creative.picturePaths)
      if (auto picture = loadPicture(path)) return std::make_pair(creative, std::move(picture));
  }
  return std::nullopt;
}

// Either refuses the request and reports why, leaving the current advertisement alone, or puts
// this one on screen. Both outcomes are reported through the queue.
void HouseAdNetwork::Present(const std::shared_ptr<HouseAd>& ad) {
  std::optional<AdError> error;
  if (_showing) error = AdError{ERROR_ALREADY_SHOWING, "Another advertisement is on screen"};
  else if (!ad->CanShowAd()) error = AdError{ERROR_ALREADY_SHOWING, "The advertisement was shown already or destroyed"};
  if (error) {
    // The error is copied into the event because the local one is gone when Update runs it; ad is
    // held so that the handle survives until then.
    Post([ad, e = *error] {
      if (ad->onFailedToShow) ad->onFailedToShow(e);
    });
    return;
  }
  ad->_shown = true;
  // This reference keeps the advertisement alive on screen even if the caller lets go of its
  // handle.
  _showing = ad;
  _openedAtSecs = engine::Time::RealtimeSinceStartup();
  // Each showing starts without a reward, whatever the previous one earned.
  _rewardGranted = false;
  _overlayObject->SetActive(true);
  engine::Log::Info("* HouseAds: showing " + ad->Creative().productName);
  Post([ad] {
    if (ad->onOpened) ad->onOpened();
  });
}

// The condition covers both tests before the ?, so a rewarded advertisement waits videoSecs (5 by
// default), and an interstitial or an empty screen gives closeDelaySecs (3).
float HouseAdNetwork::WaitSecs() const {
  return _showing && _showing->GetFormat() == HouseAd::Format::Rewarded ? videoSecs : closeDelaySecs;
}

float HouseAdNetwork::ShownSecs() const {
  // Subtracted as double and narrowed afterwards, since a float loses fine steps once the app has
  // run for long.
  return _showing ? static_cast<float>(engine::Time::RealtimeSinceStartup() - _openedAtSecs) : 0.0f;
}

bool HouseAdNetwork::CloseAvailable() const { return _showing && ShownSecs() >= WaitSecs(); }

float HouseAdNetwork::CloseProgress() const {
  if (!_showing) return 0;
  const float wait = WaitSecs();
  // A wait of zero counts as complete, which also avoids dividing by it. Otherwise 1.5 s of a 3 s
  // wait gives 0.5, and the value stays at 1 after the end.
  return wait <= 0 ? 1.0f : std::min(1.0f, ShownSecs() / wait);
}

// Called each frame by Update and once more on closing; _rewardGranted is set before the report is
// queued, so a showing pays at most once.
void HouseAdNetwork::GrantRewardIfEarned() {
  if (!_showing || _rewardGranted || _showing->GetFormat() != HouseAd::Format::Rewarded || !CloseAvailable()) return;
  _rewardGranted = true;
  // The cast is unchecked and relies on the format test above: an advertisement of format Rewarded
  // must be a HouseRewardedAd.
  auto rewarded = std::static_pointer_cast<HouseRewardedAd>(_showing);
  Post([rewarded] {
    if (rewarded->_onReward) rewarded->_onReward(AdReward{});
  });
}

void HouseAdNetwork::CloseShowing() {
  if (!CloseAvailable()) return;
  // Input comes before Update: a close in the frame the video ended must not lose the reward.
  GrantRewardIfEarned();
  // Queued after any reward, so the reward handler runs before onClosed.
  Dismiss();
}

// A tap does not wait for CloseAvailable, so a video left this way before its end gives no reward.
void HouseAdNetwork::ClickShowing() {
  if (!_showing) return;
  // A copy, because Dismiss gives up _showing before the creative is handed to onAdClicked.
  const AdCreative creative = _showing->Creative();
  if (!onAdClicked) {
    engine::Log::Info("* HouseAds: tap on the advertisement of " + creative.productName + " ignored: nothing to open it with");
    return;
  }
  // A followed advertisement leaves the screen, as a phone's does when it opens the store, so
  // that what the tap opens is not hidden beneath it.
  engine::Log::Info("* HouseAds: followed the advertisement of " + creative.productName);
  Dismiss();
  // Called directly and not queued, so it runs before the onClosed report that Dismiss has just
  // posted.
  onAdClicked(creative);
}

// Needs an advertisement on screen, which both callers check first; the queued event reads ad
// without a test.
void HouseAdNetwork::Dismiss() {
  // Taken out of _showing at once, so another advertisement can be presented before onClosed has
  // been delivered.
  std::shared_ptr<HouseAd> ad = std::move(_showing);
  _showing.reset();
  _overlayObject->SetActive(false);
  Post([ad] {
    if (ad->onClosed) ad->onClosed();
  });
}

void HouseAdNetwork::Post(std::function<void()> event) { _events.push_back(std::move(event)); }

void HouseAdNetwork::Update() {
  // Runs before the queue is taken, so a reward earned by now is delivered in this same frame.
  GrantRewardIfEarned();
  // Handlers may post further reports; those wait for the next frame.
  std::deque<std::function<void()>> due;
  // Swapping leaves _events empty, so a handler that posts adds to a different queue from the one
  // being walked.
  due.swap(_events);
  for (auto& event : due) event();
}

}  // namespace services
