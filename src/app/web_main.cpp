// tavimo in the browser: the page's entry point, which picks the browser backend. The content
// tree is the page's file system under /content; preferences live in the page's local storage
// (other files of the data folder only for the visit). The page passes a few of the desktop's
// options from its address (language, seed, date, start scene), as a command line.
#include <emscripten/emscripten.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/launch/AppLifecycle.h"
#include "app/launch/LaunchOptions.h"
#include "app/localization/MyLang.h"
#include "backend/web/WebBackend.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/TapTarget.h"

namespace {

constexpr const char* CONTENT_DIR = "/content";
constexpr const char* DATA_DIR = "/data";

// The page's one engine: it lives as long as the page.
engine::Engine* gEngine = nullptr;
double gLastFrameMs = 0;

void Frame(void*) {
  const double began = emscripten_get_now();
  gEngine->Frame();
  gLastFrameMs = emscripten_get_now() - began;
}

}  // namespace

// For the page's tests: where the object named `name` is tapped now (canvas pixels from the
// top-left corner, into xy[0], xy[1]); 0 when there is no such object on screen.
extern "C" EMSCRIPTEN_KEEPALIVE int tavimo_tap_point(const char* name, float* xy) {
  if (!gEngine) return 0;
  const engine::SceneObject* object = gEngine->Find(name);
  const auto point = object ? engine::TapPointOf(*gEngine, *object) : std::nullopt;
  if (!point) return 0;
  xy[0] = point->x;
  xy[1] = gEngine->ScreenSizePx().y - point->y;
  return 1;
}

// Frames drawn so far, the active scene's build index and the last frame's time in milliseconds.
extern "C" EMSCRIPTEN_KEEPALIVE double tavimo_frames_drawn() { return gEngine ? gEngine->FramesDrawn() : 0; }
extern "C" EMSCRIPTEN_KEEPALIVE int tavimo_active_scene() { return gEngine ? gEngine->ActiveScene().BuildIndex() : -1; }
extern "C" EMSCRIPTEN_KEEPALIVE double tavimo_last_frame_ms() { return gLastFrameMs; }

int main(int argc, char** argv) {
  app::LaunchDefaults defaults;
  defaults.assetsDir = CONTENT_DIR;
  defaults.dataDir = DATA_DIR;
  defaults.cacheDir = std::filesystem::path(DATA_DIR) / "cache";
  defaults.language = app::MyLang::FirstSupportedLanguage(engine::Device::LanguagesFromEnvironment());  // the browser's, through LANG
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const auto parsed = app::ParseLaunchOptions(args, defaults);
  if (!parsed) {
    engine::Log::Error("tavimo: " + parsed.error().message);
    return 2;
  }
  app::LaunchOptions options = *parsed;
  options.headless = false;
  app::ChooseRunSeed(options);  // a fresh one unless the address gives ?seed=N
  auto backend = backend::MakeWebBackend({});
  if (!backend) return 1;
  const engine::Vector2 size = backend->platform->ScreenSizePx();
  options.widthPx = static_cast<int>(size.x);
  options.heightPx = static_cast<int>(size.y);
  options.sizeGiven = true;
  gEngine = new engine::Engine(std::move(*backend), app::MakeEngineConfig(options));
  if (!app::StartApp(*gEngine, options)) return 1;
  emscripten_set_main_loop_arg(Frame, nullptr, 0, 0);
  return 0;
}
