#pragma once
// A world for the interstitial scheduler and the ad provider: a chosen day of use of this
// version, chosen server values, every process-wide state reset before and after each test,
// and promotion pictures made in memory.
#include <gtest/gtest.h>

#include <map>

#include "app/launch/ProcessState.h"
#include "app/ads/AdMan.h"
#include "app/ads/MyAdManager.h"
#include "app/ads/AppInfo.h"
#include "app/ads/MyAdmobProvider.h"
#include "app/analytics/FBA.h"
#include "app/settings/AppSettings.h"
#include "app/settings/AppVersion.h"
#include "app/settings/DaysFromInstall.h"
#include "app/settings/FBARemoteConfig.h"
#include "app/ui/MyMusic.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "support/RemoteCache.h"
#include "support/TestWorld.h"

namespace testing_support {

class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAll(); }
  void TearDown() override {
    world.reset();
    ResetAll();
  }
  static void ResetAll() { app::ResetProcessState(); }
  void MakeWorld(int runDay, const std::map<std::string, std::string>& remote = {}) {
    WriteRemoteCache(dir.Path() / app::FBARemoteConfig::CACHE_FILE, remote);
    app::SetRemoteConfigUrl(REMOTE_CONFIG_URL);
    TestWorldOptions options;
    options.dataDir = dir.Path();
    world = std::make_unique<TestWorld>(options);
    auto& prefs = world->GetEngine().Prefs();
    prefs.SetInt("RDCNT", runDay);
    prefs.SetInt("RDCNT_" + app::AppVersion::Version(), runDay);
    prefs.SetInt("LASTD", app::DaysFromInstall::GetToday());
  }
  // The scheduler, after its 1 s start; the provider (if any) with in-memory pictures.
  void StartScheduler() {
    world->Create("AdMan")->AddComponent<app::AdMan>();
    world->Advance(1.1);
    if (auto* provider = app::MyAdmobProvider::instance()) provider->Network()->loadPicture = &Picture;
  }
  static std::shared_ptr<engine::Texture> Picture(std::string_view path) {
    engine::Image image;
    image.Resize(64, 64);
    return engine::Texture::FromImage(image, std::string(path));
  }
  // Until the provider's request (2 s) and the network's load (1.5 s) are through.
  void WaitForLoad() { world->Advance(4); }
  std::vector<std::string> EventTexts() const {
    std::vector<std::string> texts;
    for (const auto& e : app::FBA::Service().RecentEvents()) {
      std::string text = e.name;
      for (const auto& p : e.parameters)
        text += "|" + p.name + "=" + (std::holds_alternative<std::string>(p.value) ? std::get<std::string>(p.value) : "#");
      texts.push_back(text);
    }
    return texts;
  }
  bool HasEvent(const std::string& text) const {
    const auto texts = EventTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  TempDir dir;
  std::unique_ptr<TestWorld> world;
  engine::LogCapture log;
};

}  // namespace testing_support
