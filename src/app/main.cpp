// tavimo: the app's entry point and the only place that picks a backend (the desktop window,
// or headless with virtual time and a script).
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/launch/AppLifecycle.h"
#include "app/launch/LaunchOptions.h"
#include "app/launch/PrefsListing.h"
#include "app/launch/QuitSignals.h"
#include "app/launch/SingleInstance.h"
#include "backend/headless/HeadlessBackend.h"
#include "backend/headless/Screenshot.h"
#include "backend/headless/ScriptRunner.h"
#include "backend/sdl/SdlBackend.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"

namespace {

// Also the result when the assets folder is missing, the log file cannot be opened or the final
// screenshot cannot be saved.
constexpr int EXIT_STARTUP_FAILED = 1;
// Covers bad arguments as well as a script that cannot be read or parsed.
constexpr int EXIT_USAGE = 2;

int UsageError(const std::string& problem) {
  std::cerr << "tavimo: " << problem << "\n" << app::UsageLine() << "\n";
  return EXIT_USAGE;
}

// Works without an engine or a backend; a missing data folder or database is an empty listing, not
// a failure.
int ListPreferences(const app::LaunchOptions& options) {
  const std::filesystem::path database = options.dataDir / "preferences.sqlite";
  std::error_code error;
  // This overload of exists does not throw: a path that cannot be examined gives false and ends
  // here too.
  if (options.dataDir.empty() || !std::filesystem::exists(database, error)) return 0;  // nothing stored yet
  engine::PreferenceStore store(database);
  std::cout << app::FormatPreferenceListing(store.AllEntries());
  return 0;
}

// Assigns text only on success, so a failed read leaves the caller's string alone. An empty file
// is a success with an empty text.
bool ReadFile(const std::string& path, std::string& text) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;  // a folder opens, and reads as empty
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

// The final screenshot of a run, if one was asked for; the exit code after it.
int FinishWithScreenshot(engine::Engine& engine, const app::LaunchOptions& options, int code) {
  if (options.screenshotFile.empty()) return code;
  const bool saved = backend::SaveScreenshot(engine, options.screenshotFile);
  // A failed save only replaces a 0: code 0 becomes 1, while a run that ended with 2 still returns
  // 2.
  return saved || code != 0 ? code : EXIT_STARTUP_FAILED;
}

// A start on a data folder that a run uses already: that run's window comes to the front
// instead. A headless run there would share its files, so it ends with an error.
int SecondStart(const app::SingleInstance& instance, const app::LaunchOptions& options) {
  const std::string folder = options.dataDir.string();
  if (options.headless) {
    engine::Log::Error("ERROR: Tavimo already runs on the data folder " + folder +
                       "; a headless run needs a folder of its own (--data-dir DIR)");
    return EXIT_STARTUP_FAILED;
  }
  engine::Log::Info("Tavimo already runs on the data folder " + folder +
                    (instance.AskToComeToFront() ? ": its window comes to the front"
                                                 : ", but its window could not be called to the front"));
  return 0;
}

int RunHeadless(const app::LaunchOptions& options, const std::vector<backend::ScriptCommand>& script,
                app::SingleInstance* instance) {
  auto made = backend::MakeHeadlessBackend(options.widthPx, options.heightPx);
  if (!made) return EXIT_STARTUP_FAILED;
  backend::HeadlessPlatform& platform = *made->platform;
  engine::Engine engine(std::move(made->backend), app::MakeEngineConfig(options));
  if (!app::StartApp(engine, options, instance)) return EXIT_STARTUP_FAILED;
  backend::ScriptRunner::Limits limits;
  limits.maxFrames = options.exitAfterFirstFrame ? std::optional<long long>(1) : options.maxFrames;
  limits.stopRequested = [] { return app::QuitSignals::Received(); };
  backend::ScriptRunner runner(engine, platform, limits);
  int code = 0;
  if (!options.scriptFile.empty()) {
    code = runner.Run(script);
  } else {
    while (runner.Step()) {
    }
  }
  if (options.exitAfterFirstFrame) engine::Log::Info("First frame done (headless)");
  return FinishWithScreenshot(engine, options, code);
}

int RunWindowed(const app::LaunchOptions& options, app::SingleInstance* instance) {
  backend::SdlBackendOptions sdl;
  // Without --size the first window is sized from the display; DesktopWindow then restores the
  // size the user gave it in the last run, if any.
  sdl.widthPx = options.sizeGiven ? options.widthPx : 0;
  sdl.heightPx = options.sizeGiven ? options.heightPx : 0;
  sdl.keepFrames = !options.screenshotFile.empty();
  sdl.decodeAheadFiles = app::StartScenePictureFiles(options);
  auto made = backend::MakeSdlBackend(sdl);
  if (!made) return EXIT_STARTUP_FAILED;
  engine::Engine engine(std::move(*made), app::MakeEngineConfig(options));
  if (!app::StartApp(engine, options, instance)) return EXIT_STARTUP_FAILED;
  app::RunFrameLoop(engine, options);
  return FinishWithScreenshot(engine, options, 0);
}

int Run(app::LaunchOptions options) {
  // A write past a file-size limit (ulimit -f) would end the process with SIGXFSZ before a
  // single line is logged; ignored, it fails with EFBIG, which every writer handles like a full
  // disk (the values stay in memory, with one error line).
  std::signal(SIGXFSZ, SIG_IGN);
  app::ChooseRunSeed(options);
  std::error_code error;
  if (!std::filesystem::is_directory(options.assetsDir, error)) {
    std::cerr << "tavimo: assets folder not found: " << options.assetsDir.string() << "\n";
    return EXIT_STARTUP_FAILED;
  }
  std::vector<backend::ScriptCommand> script;
  if (!options.scriptFile.empty()) {
    std::string text;
    if (!ReadFile(options.scriptFile, text)) return UsageError("cannot read the script " + options.scriptFile);
    auto parsed = backend::ParseScript(text);
    if (!parsed) {
      std::cerr << parsed.error().ToString() << "\n";
      return EXIT_USAGE;
    }
    script = std::move(parsed).value();
  }
  if (!options.logFile.empty() && !engine::Log::OpenFile(options.logFile)) return EXIT_STARTUP_FAILED;
  // Taken before the engine opens the folder's preferences, and held until they are closed.
  std::optional<app::SingleInstance> instance;
  if (!options.dataDir.empty()) instance.emplace(options.dataDir);
  int code = 0;
  if (instance && instance->GetClaim() == app::SingleInstance::Claim::AlreadyRunning) {
    code = SecondStart(*instance, options);
  } else {
    if (instance && instance->GetClaim() == app::SingleInstance::Claim::Unguarded)
      engine::Log::Warning("* No instance lock in " + options.dataDir.string() + ": a second start there is not kept out");
    app::QuitSignals::Install();
    app::SingleInstance* sole = instance ? &*instance : nullptr;
    code = options.headless ? RunHeadless(options, script, sole) : RunWindowed(options, sole);
  }
  engine::Log::CloseFile();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  std::error_code error;
  // On Linux this link names the running binary however it was started; if it cannot be read,
  // argv[0] is resolved against the current folder instead.
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) executable = std::filesystem::absolute(argv[0], error);
  const auto parsed = app::ParseLaunchOptions(args, app::LaunchDefaults::FromEnvironment(executable));
  if (!parsed) return UsageError(parsed.error().message);
  const app::LaunchOptions& options = *parsed;
  // Help, version and the preference listing return here, so they work without an assets folder.
  switch (options.mode) {
    case app::LaunchOptions::Mode::Help: std::cout << app::HelpText(); return 0;
    case app::LaunchOptions::Mode::Version: std::cout << app::VersionText() << "\n"; return 0;
    case app::LaunchOptions::Mode::Prefs: return ListPreferences(options);
    case app::LaunchOptions::Mode::Run: break;
  }
  const int code = Run(options);
  // The engine is a local of the run functions, so it is destroyed before this call. A headless
  // run and a failed start pass through here as well.
  backend::ShutDownSdl();
  return code;
}
