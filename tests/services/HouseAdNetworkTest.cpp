/*
 * Tests the built-in advertisement network inside a real engine with a hand-driven clock and a
 * renderer that records its draws. Ads are requested, arrive through a callback after a simulated
 * delay, and are then shown, tapped, closed or watched by stepping frames. Events such as opened
 * and closed are reported in the network's update, so a test has to run a frame before it checks
 * them. One test needs no engine and checks the overlay layout on several screen shapes.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/FramePhases.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "services/HouseAdNetwork.h"
#include "services/HouseAdOverlay.h"
#include "support/RecordingRenderer.h"
#include "support/TestWorld.h"

using namespace services;
using engine::Vector2;

namespace {

// The renderer, the layout and the flipping of tap heights all use this one size and have to agree
// on it.
constexpr Vector2 SCREEN{1280, 720};

class HouseAdNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Backend backend;
    // Each frame advances the clock by a sixtieth of a second, which is what Advance() counts on.
    backend.clock = std::make_unique<testing_support::ManualClock>(1.0 / 60);
    auto recording = std::make_unique<testing_support::RecordingRenderer>(SCREEN);
    // The raw pointer is taken before ownership moves into the engine, so it is valid only as long
    // as `world` lives.
    renderer = recording.get();
    backend.renderer = std::move(recording);
    world = std::make_unique<engine::Engine>(std::move(backend), engine::EngineConfig{});
    network = world->CreateObject("MyAdmob")->AddComponent<HouseAdNetwork>();
    // The first picture fails to load on purpose, so every ad loaded from this inventory also
    // exercises the step to the next candidate.
    network->inventory = {{"Brennic", {"AdIcons/Missing", "AdIcons/Brennic"}}};
    network->loadPicture = [this](std::string_view path) -> std::shared_ptr<engine::Texture> {
      if (path == "AdIcons/Missing") return nullptr;
      engine::Image image;
      image.Resize(200, 100);
      picture = engine::Texture::FromImage(image, std::string(path));
      return picture;
    };
  }
  // Adding 0.5 rounds to the nearest whole frame, so a product just below an integer does not lose
  // one: 1.2 seconds give 72 frames.
  void Advance(double secs) {
    for (int i = 0; i < static_cast<int>(secs * 60 + 0.5); ++i) world->Frame();
  }
  std::shared_ptr<HouseInterstitialAd> LoadInterstitial() {
    std::shared_ptr<HouseInterstitialAd> loaded;
    // The callback writes to a local variable by reference, so it has to run before this method
    // returns. Two seconds are enough, as the ad arrives between 1.2 and 1.7 seconds. The result
    // is null if loading failed.
    network->LoadInterstitial("unit", [&](auto ad, auto) { loaded = ad; });
    Advance(2);
    return loaded;
  }
  // A tap at a point given with its origin top left, as the layout gives it.
  void Tap(Vector2 topLeftPx) {
    // Input counts y from the bottom while the layout counts from the top: on the 720 pixel screen
    // a height of 10 becomes 710.
    const Vector2 p{topLeftPx.x, SCREEN.y - topLeftPx.y};
    world->GetInput().PointerDown(0, p);
    world->Frame();
    world->GetInput().PointerUp(0, p);
    world->Frame();
    // The press and the release each get a frame of their own, and this extra one lets the network
    // report what the tap caused.
    world->Frame();
  }
  // The picture size must match the 200 x 100 image that the loader in SetUp makes, or taps would
  // miss the places really drawn.
  HouseAdOverlay::Layout Layout() const { return HouseAdOverlay::ComputeLayout(SCREEN, {200, 100}); }

  testing_support::RecordingRenderer* renderer = nullptr;
  std::unique_ptr<engine::Engine> world;
  HouseAdNetwork* network = nullptr;
  std::shared_ptr<engine::Texture> picture;
};

TEST_F(HouseAdNetworkTest, LoadsAfterTheNetworkDelayWithTheFirstPictureThatLoads) {
  std::shared_ptr<HouseInterstitialAd> loaded;
  std::optional<AdError> error;
  int calls = 0;
  network->LoadInterstitial("unit", [&](auto ad, auto e) {
    loaded = ad;
    error = e;
    ++calls;
  });
  // The two steps bracket the delay: nothing may arrive within 1.2 seconds, and exactly one call
  // is due by 1.7.
  Advance(1.2);
  EXPECT_EQ(calls, 0);
  Advance(0.5);
  ASSERT_EQ(calls, 1);
  ASSERT_TRUE(loaded);
  EXPECT_FALSE(error);
  EXPECT_TRUE(loaded->CanShowAd());
  EXPECT_EQ(loaded->Creative().productName, "Brennic");
  EXPECT_EQ(loaded->Picture()->Name(), "AdIcons/Brennic");
}

TEST_F(HouseAdNetworkTest, FailsToLoadWithoutAUnitOrWithoutAPicture) {
  std::vector<int> codes;
  network->LoadInterstitial("", [&](auto ad, auto e) {
    EXPECT_FALSE(ad);
    codes.push_back(e->code);
  });
  // The inventory now offers only the picture that cannot be loaded. The first request fails on
  // its empty unit whatever the inventory holds, so the codes differ and come in the order of the
  // requests.
  network->inventory = {{"Kirrun", {"AdIcons/Missing"}}};
  network->LoadRewarded("unit", [&](auto ad, auto e) {
    EXPECT_FALSE(ad);
    codes.push_back(e->code);
  });
  Advance(2);
  EXPECT_EQ(codes, (std::vector<int>{HouseAdNetwork::ERROR_INVALID_REQUEST, HouseAdNetwork::ERROR_NO_FILL}));
}

TEST_F(HouseAdNetworkTest, ShowsOverEverythingTakesEveryTouchAndClosesOnlyOnceTheCloseControlIsAvailable) {
  auto ad = LoadInterstitial();
  ASSERT_TRUE(ad);
  int opened = 0, closed = 0;
  ad->onOpened = [&] { ++opened; };
  ad->onClosed = [&] { ++closed; };
  ad->Show();
  EXPECT_EQ(opened, 0);  // reported in the network's next update
  world->Frame();
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(ad->CanShowAd());
  // The overlay camera has to have the greatest depth of all cameras to be drawn last, above the
  // app.
  float topDepth = -1e9f;
  for (auto* camera : world->Cameras()) topDepth = std::max(topDepth, camera->depth);
  EXPECT_EQ(topDepth, 1000);

  const Vector2 close = Layout().closeCenterPx;
  // This tap comes before the close delay has passed, so it must neither close the ad nor report
  // anything.
  Tap(close);
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(network->Showing());
  // A second finger, far from the picture and the close control, must be claimed as well, so that
  // it cannot work the app underneath.
  world->GetInput().PointerDown(3, {10, 10});
  world->Frame();
  EXPECT_TRUE(world->GetInput().IsTouchClaimed(3));
  world->GetInput().PointerUp(3, {10, 10});
  Advance(network->closeDelaySecs);
  Tap(close);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(network->Showing());
}

// A screen of the app beneath, listening to the back key.
struct BackKeyCounter : engine::Component, engine::BackKeyReceiver {
  int presses = 0;
  std::string_view TypeName() const override { return "BackKeyCounter"; }
  void OnBackKey() override { ++presses; }
};

TEST_F(HouseAdNetworkTest, TheBackKeyNeverReachesTheAppBeneathAndClosesLikeTheCloseControl) {
  auto* app = world->CreateObject("Menu")->AddComponent<BackKeyCounter>();
  auto ad = LoadInterstitial();
  ASSERT_TRUE(ad);
  int closed = 0;
  ad->onClosed = [&] { ++closed; };
  ad->Show();
  world->Frame();
  // Press and release are fed in separate frames, so each call is one complete key stroke.
  auto pressBack = [&] {
    world->GetInput().KeyDown(engine::KeyCode::Escape);
    world->Frame();
    world->GetInput().KeyUp(engine::KeyCode::Escape);
    world->Frame();
  };
  pressBack();  // before the close control is available: swallowed
  EXPECT_TRUE(network->Showing());
  Advance(network->closeDelaySecs);
  pressBack();
  EXPECT_FALSE(network->Showing());
  // The close is reported in the network's update, so one more frame runs before the count is
  // checked.
  world->Frame();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(app->presses, 0);
  pressBack();  // with the advertisement gone the app has its back key again
  EXPECT_EQ(app->presses, 1);
}

TEST_F(HouseAdNetworkTest, KeepsTheCloseControlWaitingInRealTimeWhenTheGameIsPaused) {
  auto ad = LoadInterstitial();
  ad->Show();
  // With a time scale of zero, scaled time stands still, so the close control can become available
  // only if the delay is measured in real time. The extra 0.1 seconds add six frames as a margin.
  world->GetTime().timeScale = 0;
  Advance(network->closeDelaySecs + 0.1);
  EXPECT_TRUE(network->CloseAvailable());
  world->GetTime().timeScale = 1;
}

TEST_F(HouseAdNetworkTest, DrawsBackdropPictureAndCloseControlWithItsOwnCameraOnly) {
  auto ad = LoadInterstitial();
  ad->Show();
  world->Frame();
  ASSERT_EQ(renderer->draws.size(), 3u);
  EXPECT_EQ(renderer->draws[0].texture, 0u);                // the backdrop
  // Vertex 2 is the corner opposite the origin, so this shows that the backdrop reaches the full
  // 1280 x 720.
  EXPECT_EQ(renderer->draws[0].vertices[2].positionPx, SCREEN);
  EXPECT_LT(renderer->draws[0].vertices[0].color.a, 1.0f);  // dimmed, not opaque
  EXPECT_EQ(renderer->draws[1].texture, picture->Id());
  // A camera of the app that sees every layer does not draw the advertisement a second time.
  world->CreateObject("AppCamera")->AddComponent<engine::Camera>();
  world->Frame();
  EXPECT_EQ(renderer->draws.size(), 3u);
}

TEST(HouseAdOverlayLayout, PutsALargeCloseControlInTheTopRightCornerAwayFromThePicture) {
  for (Vector2 screen : {Vector2{1280, 720}, Vector2{720, 1280}, Vector2{2400, 1080}}) {
    const auto layout = HouseAdOverlay::ComputeLayout(screen, {512, 512});
    // The diameter has to be at least a tenth of the screen height, for example 72 pixels at 720.
    // The checks after it keep the whole circle on the screen, inside the upper right quarter.
    EXPECT_GE(layout.closeRadiusPx * 2, 0.1f * screen.y);
    EXPECT_GT(layout.closeCenterPx.x - layout.closeRadiusPx, screen.x / 2);
    EXPECT_LT(layout.closeCenterPx.y + layout.closeRadiusPx, screen.y / 2);
    EXPECT_LE(layout.closeCenterPx.x + layout.closeRadiusPx, screen.x);
    EXPECT_GE(layout.closeCenterPx.y - layout.closeRadiusPx, 0);
    // The lowest and the leftmost point of the circle are the ones that face the picture, so these
    // two are tested instead of the whole outline.
    const bool overlaps = layout.picturePx.Contains({layout.closeCenterPx.x, layout.closeCenterPx.y + layout.closeRadiusPx}) ||
                          layout.picturePx.Contains({layout.closeCenterPx.x - layout.closeRadiusPx, layout.closeCenterPx.y});
    EXPECT_FALSE(overlaps) << screen.x << "x" << screen.y;
  }
}

TEST_F(HouseAdNetworkTest, ATapOnThePictureGoesToTheClickHandlerAndTakesTheAdvertisementAwayOrOpensNothing) {
  auto ad = LoadInterstitial();
  ad->Show();
  world->Frame();
  const Vector2 centre = Layout().picturePx.Center();
  {
    engine::LogCapture log;
    // No click handler is set yet, so this tap is only logged and the ad stays on the screen.
    Tap(centre);
    EXPECT_TRUE(log.HasLine("* HouseAds: tap on the advertisement of Brennic ignored: nothing to open it with"));
  }
  EXPECT_TRUE(network->Showing());
  std::string clicked;
  int closed = 0;
  ad->onClosed = [&] { ++closed; };
  network->onAdClicked = [&](const AdCreative& creative) { clicked = creative.productName; };
  Tap(centre);  // before the close control is available, too
  EXPECT_EQ(clicked, "Brennic");
  EXPECT_FALSE(network->Showing());
  EXPECT_EQ(closed, 1);
}

TEST_F(HouseAdNetworkTest, AnAdvertisementShowsOnceAndNeverOverAnother) {
  auto first = LoadInterstitial();
  auto second = LoadInterstitial();
  std::vector<std::string> failures;
  second->onFailedToShow = [&](const AdError& e) { failures.push_back(e.message); };
  first->Show();
  // Showing the second ad while the first is up fails through its callback but does not use it up,
  // hence CanShowAd() stays true below.
  second->Show();
  world->Frame();
  EXPECT_EQ(failures.size(), 1u);
  EXPECT_TRUE(second->CanShowAd());
  Advance(network->closeDelaySecs);
  network->CloseShowing();
  // The handler is attached only now, because the first Show() was meant to succeed. An ad already
  // shown must refuse a second time, even though nothing else is on the screen.
  first->onFailedToShow = [&](const AdError& e) { failures.push_back(e.message); };
  first->Show();
  world->Frame();
  EXPECT_EQ(failures.size(), 2u);
}

TEST_F(HouseAdNetworkTest, RewardsAVideoWatchedToItsEndAndOnlyThenLetsItClose) {
  std::shared_ptr<HouseRewardedAd> ad;
  network->LoadRewarded("unit", [&](auto loaded, auto) { ad = loaded; });
  Advance(2);
  ASSERT_TRUE(ad);
  int rewards = 0;
  ad->Show([&](const AdReward&) { ++rewards; });
  // The steps go to half a second before the end of the video, half a second past it, and one
  // second more. The reward has to come at the end, once, and not be repeated in later frames.
  Advance(network->videoSecs - 0.5);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(network->CloseAvailable());
  Advance(1);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(network->CloseAvailable());
  Advance(1);
  EXPECT_EQ(rewards, 1);
}

TEST_F(HouseAdNetworkTest, AVideoClosedInTheFrameItEndsStillEarnsItsReward) {
  std::shared_ptr<HouseRewardedAd> ad;
  network->LoadRewarded("unit", [&](auto loaded, auto) { ad = loaded; });
  Advance(2);
  ASSERT_TRUE(ad);
  int rewards = 0, closed = 0;
  ad->onClosed = [&] { ++closed; };
  ad->Show([&](const AdReward&) { ++rewards; });
  world->Frame();
  const Vector2 close = Layout().closeCenterPx;
  // The press comes while the video is still running, so only the release falls into the frame in
  // which it ends.
  world->GetInput().PointerDown(0, {close.x, SCREEN.y - close.y});
  world->Frame();
  // The video ends with the next frame, whose input (the release on the close control) comes
  // before the network's update.
  network->videoSecs = 0;
  world->GetInput().PointerUp(0, {close.x, SCREEN.y - close.y});
  world->Frame();
  world->Frame();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(rewards, 1);
}

TEST_F(HouseAdNetworkTest, LogsTheRequestConfigurationItApplies) {
  engine::LogCapture log;
  AdRequestConfiguration configuration;
  configuration.tagForChildDirectedTreatment = true;
  configuration.tagForUnderAgeOfConsent = true;
  network->SetRequestConfiguration(configuration);
  // The test sets only the two flags, so the rating G and the zero test devices in this line are
  // the defaults of the configuration.
  EXPECT_TRUE(log.HasLine(
      "* HouseAds: request configuration: child-directed True, under age of consent True, max ad content rating G, "
      "test devices 0"));
  EXPECT_TRUE(network->RequestConfiguration().tagForUnderAgeOfConsent);
}

}  // namespace
