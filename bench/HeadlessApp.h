#pragma once
// The app on the headless backend with the built content tree, for the benchmarks: every scene
// registered, the process-wide services fresh for each app. The content tree is taken from
// TAVIMO_CONTENT, else build/content beside the benchmark program.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/ads/AdMan.h"
#include "app/ads/AppInfo.h"
#include "app/content/MyUtils.h"
#include "app/localization/MyLang.h"
#include "app/localization/MyLocalization.h"
#include "app/scenes/SceneRegistry.h"
#include "app/settings/Params.h"
#include "app/study/CardSelector.h"
#include "app/study/MySpringPosition.h"
#include "app/study/StudyCard.h"
#include "backend/headless/HeadlessBackend.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace bench_support {

namespace fs = std::filesystem;
using app::CardSelector;

inline fs::path ContentTree() {
  if (const char* env = std::getenv("TAVIMO_CONTENT"); env && *env) return env;
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return self.parent_path().parent_path() / "content";
}

// Each run starts the process-wide services afresh with its own engine.
inline void ResetServices() {
  app::AppInfo::ResetForTests();
  app::MyLang::ResetForTests();
  app::MyLocalization::ResetForTests();
  app::Params::ResetForTests();
  app::MyUtils::ResetForTests();
  app::AdMan::ResetForTests();
}

// The app on the headless backend at 1280 x 720, with every scene registered.
class App {
 public:
  // `draw`: every frame is drawn by the software renderer (else only the frame logic runs).
  static std::unique_ptr<App> Make(bool draw = true) {
    const fs::path content = ContentTree();
    if (!fs::is_regular_file(content / "jpg_aspects.txt")) return nullptr;
    ResetServices();
    auto headless = backend::MakeHeadlessBackend(1280, 720);
    if (!headless) return nullptr;
    engine::EngineConfig config;
    config.assetsDir = content;
    config.renderEveryFrame = draw;
    auto app = std::unique_ptr<App>(new App);
    app->engine = std::make_unique<engine::Engine>(std::move(headless->backend), std::move(config));
    if (app::AppInfo::LoadConfigurationFromResources()) return nullptr;
    app::RegisterScenes(*app->engine);
    return app;
  }
  ~App() {
    engine.reset();
    ResetServices();
  }

  void OpenStudy(const char* set) {
    app::Params::Put("CardSet", std::string(set));
    engine->LoadSceneNow(1);
    selector = engine->FindObjectOfType<CardSelector>();
  }
  bool Settled() const {
    const auto* spring = selector->GetComponent<app::MySpringPosition>();
    return selector->selectedCard && !(spring && spring->Enabled()) && !selector->selectedCard->IsPlaying() &&
           selector->lastPlayedCard == selector->selectedCard.Get();
  }
  void Settle(int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !Settled(); ++i) engine->Frame();
  }

  std::unique_ptr<engine::Engine> engine;
  CardSelector* selector = nullptr;

 private:
  App() { engine::Log::SetStderrEnabled(false); }
};

}  // namespace bench_support
