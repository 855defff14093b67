/*
 * Carries a run from its launch options to the last frame. ChooseRunSeed has to come before
 * MakeEngineConfig, which copies the seed, and StartApp logs the seed from the options, so all
 * three should get the same options. StartApp loads the configuration, registers the scenes,
 * creates the window object and loads the first scene, in that order. RunFrameLoop then drives the
 * engine until a quit or a frame limit.
 */
#include "app/launch/AppLifecycle.h"

#include "app/ads/AppInfo.h"
#include "app/launch/DesktopWindow.h"
#include "app/launch/QuitSignals.h"
#include "app/navigation/Levels.h"
#include "app/scenes/MainMenuScene.h"
#include "app/scenes/SceneRegistry.h"
#include "app/settings/FBARemoteConfig.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ResourceStore.h"
#include "engine/SceneObject.h"

namespace app {

void ChooseRunSeed(LaunchOptions& options) {
  // A headless run without a given seed keeps the one already in the options, so it can be
  // repeated.
  if (!options.seedGiven && !options.headless) options.seed = engine::Random::FreshSeed();
}

engine::EngineConfig MakeEngineConfig(const LaunchOptions& options) {
  engine::EngineConfig config;
  config.assetsDir = options.assetsDir;
  config.dataDir = options.dataDir;
  config.cacheDir = options.cacheDir;
  config.seed = options.seed;
  config.device.language = options.language;
  config.device.fixedDate = options.fixedDate;
  config.renderEveryFrame = !options.headless;
  return config;
}

std::vector<std::filesystem::path> StartScenePictureFiles(const LaunchOptions& options) {
  std::vector<std::filesystem::path> files;
  if (options.startScene != Levels::MainMenu) return files;
  // This store serves only to look up paths from the options, so no engine is needed. Pictures
  // that do not resolve are left out, and the list may be shorter than MainMenuPictures.
  const engine::ResourceStore tree(options.assetsDir, nullptr, nullptr);
  for (const std::string& picture : MainMenuPictures())
    if (auto file = tree.Resolve(picture, engine::ResourceStore::Kind::Texture)) files.push_back(*file);
  return files;
}

bool StartApp(engine::Engine& engine, const LaunchOptions& options, SingleInstance* instance) {
  const engine::Vector2 screen = engine.ScreenSizePx();
  engine::Log::Info(VersionText() + (options.headless ? ", headless " : ", ") + std::to_string(static_cast<int>(screen.x)) +
                    "x" + std::to_string(static_cast<int>(screen.y)) + ", seed " + std::to_string(options.seed) + ", language " +
                    std::string(engine::Device::LanguageName(options.language)));
  engine::Log::Info("Random seed: " + std::to_string(options.seed));
  if (options.dataDir.empty())  // the environment named no folder, and the command line none
    engine::Log::Error("ERROR: no data folder (HOME is not set and XDG_DATA_HOME is not an absolute path): stars and "
                       "settings will not be kept; --data-dir DIR names one");
  // Without its configuration the app does not start: false is returned before any scene is
  // registered. A missing data folder, above, is only logged.
  if (const auto loaded = AppInfo::LoadConfigurationFromResources(); !loaded) {
    engine::Log::Error("ERROR: " + loaded.error().ToString());
    return false;
  }
  if (options.remoteConfigUrl) SetRemoteConfigUrl(*options.remoteConfigUrl);
  SceneAuthoring authoring;
  if (options.author) {
    authoring.imageCentersFile = options.imageCentersFile;
    engine::Log::Info(options.imageCentersFile.empty()
                          ? std::string("Author mode: no data folder, the image centres are not kept")
                          : "Author mode: image centres are kept in " + options.imageCentersFile.string());
  }
  RegisterScenes(engine, authoring);
  {
    engine::Engine::BuildScope scope(engine);
    engine::SceneObject* window = engine.CreateObject("DesktopWindow");
    // LoadSceneNow follows below, and the window object has to survive that and every later scene
    // change.
    window->DontDestroyOnLoad();
    auto* desktop = window->AddComponent<DesktopWindow>();
    desktop->startFullscreen = options.fullscreen;
    // A size given on the command line wins over the restored bounds.
    desktop->restoreBounds = !options.sizeGiven;
    desktop->instance = instance;
  }
  engine.LoadSceneNow(options.startScene);
  return true;
}

void RunFrameLoop(engine::Engine& engine, const LaunchOptions& options) {
  long long frames = 0;
  while (!engine.QuitRequested() && !QuitSignals::Received()) {
    // Checked before the frame, so a limit of 2 runs frames 0 and 1 and stops at the third pass,
    // and a limit of 0 runs none. A quit raised during a frame takes effect once that frame is
    // done.
    if (options.maxFrames && frames >= *options.maxFrames) break;
    engine.Frame();
    ++frames;
    if (options.exitAfterFirstFrame) {
      engine::Log::Info("First frame presented");
      break;
    }
  }
}

}  // namespace app
