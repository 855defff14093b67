#pragma once
// The app on the headless backend over the built content tree, with every scene registered, for
// the whole-screen benchmarks. The content tree is taken from TAVIMO_CONTENT, else build/content
// beside the benchmark program.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/ads/AppInfo.h"
#include "app/launch/ProcessState.h"
#include "app/scenes/SceneRegistry.h"
#include "app/settings/Params.h"
#include "app/study/CardSelector.h"
#include "app/study/MySpringPosition.h"
#include "app/study/StudyCard.h"
#include "backend/headless/HeadlessBackend.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace bench {

inline std::filesystem::path ContentTree() {
  if (const char* env = std::getenv("TAVIMO_CONTENT"); env && *env) return env;
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return self.parent_path().parent_path() / "content";
}

// Each run starts the process-wide services afresh with its own engine.
inline void ResetServices() { app::ResetProcessState(); }

inline void SkipWithoutContent(benchmark::State& state) {
  state.SkipWithError(("no content tree at " + ContentTree().string() + " (set TAVIMO_CONTENT)").c_str());
}

class HeadlessApp {
 public:
  // An app of type T (a HeadlessApp with a screen's helpers); `draw`: every frame is drawn by the
  // software renderer (else only the frame logic runs). Null without a content tree.
  template <class T = HeadlessApp>
  static std::unique_ptr<T> Make(bool draw = true, int widthPx = 1280, int heightPx = 720) {
    const std::filesystem::path content = ContentTree();
    if (!std::filesystem::is_regular_file(content / "jpg_aspects.txt")) return nullptr;
    ResetServices();
    auto headless = backend::MakeHeadlessBackend(widthPx, heightPx);
    if (!headless) return nullptr;
    engine::EngineConfig config;
    config.assetsDir = content;
    config.renderEveryFrame = draw;
    auto app = std::make_unique<T>();
    app->engine = std::make_unique<engine::Engine>(std::move(headless->backend), std::move(config));
    if (!app::AppInfo::LoadConfigurationFromResources()) return nullptr;
    app::RegisterScenes(*app->engine);
    return app;
  }
  HeadlessApp() { engine::Log::SetStderrEnabled(false); }
  virtual ~HeadlessApp() {
    engine.reset();
    ResetServices();
  }
  HeadlessApp(const HeadlessApp&) = delete;
  HeadlessApp& operator=(const HeadlessApp&) = delete;

  std::unique_ptr<engine::Engine> engine;
};

// The app with the study screen's helpers.
class StudyApp : public HeadlessApp {
 public:
  static std::unique_ptr<StudyApp> Make(bool draw = true, int widthPx = 1280, int heightPx = 720) {
    return HeadlessApp::Make<StudyApp>(draw, widthPx, heightPx);
  }

  void OpenStudy(const char* set) {
    app::Params::Put("CardSet", std::string(set));
    engine->LoadSceneNow(1);
    selector = engine->FindObjectOfType<app::CardSelector>();
  }
  bool Settled() const {
    const auto* spring = selector->GetComponent<app::MySpringPosition>();
    return selector->selectedCard && !(spring && spring->Enabled()) && !selector->selectedCard->IsPlaying() &&
           selector->lastPlayedCard == selector->selectedCard.Get();
  }
  void Settle(int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !Settled(); ++i) engine->Frame();
  }

  app::CardSelector* selector = nullptr;
};

}  // namespace bench
