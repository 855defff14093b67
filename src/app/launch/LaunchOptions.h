#pragma once
// The command line of `tavimo`: how a run is set up (folders, device language, screen, seed,
// fixed day, log file, headless mode with its script, screenshots, frame limit, start scene).
// Parsing only checks and converts; it touches no file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Device.h"
#include "engine/Result.h"

namespace app {

// Values a run has unless an option says otherwise; they come from the environment.
struct LaunchDefaults {
  std::filesystem::path dataDir;    // $XDG_DATA_HOME/tavimo, else ~/.local/share/tavimo; empty: neither
  std::filesystem::path cacheDir;   // $XDG_CACHE_HOME/tavimo, else ~/.cache/tavimo; empty: neither
  std::filesystem::path assetsDir;  // the folder "content" beside the executable, else share/tavimo
  engine::SystemLanguage language = engine::SystemLanguage::English;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG

  static LaunchDefaults FromEnvironment(const std::filesystem::path& executable);
};

struct LaunchOptions {
  enum class Mode { Run, Prefs, Help, Version };
  // The seed of a headless run without --seed, so that its scripts repeat.
  static constexpr std::uint64_t HEADLESS_SEED = 1;

  Mode mode = Mode::Run;
  std::filesystem::path dataDir;  // empty: nothing is kept beyond the run
  // What can be fetched again (the remote values); with --data-dir DIR it is DIR/cache, so that
  // a run on a folder of its own shares nothing with other runs. Empty: no cache.
  std::filesystem::path cacheDir;
  std::filesystem::path assetsDir;
  engine::SystemLanguage language = engine::SystemLanguage::English;
  // --size; without it a headless run's screen, while a window takes its stored bounds or, the
  // first time, two thirds of the display.
  int widthPx = 1280;
  int heightPx = 720;
  bool sizeGiven = false;
  bool fullscreen = false;
  std::uint64_t seed = HEADLESS_SEED;
  bool seedGiven = false;  // --seed: a run in a window replays it instead of drawing a fresh one
  std::optional<engine::LocalDateTime> fixedDate;
  std::string logFile;
  // Overrides the product configuration's address ("none" on the command line: an empty one,
  // so that every fetch fails); nothing: the configuration's.
  std::optional<std::string> remoteConfigUrl;
  bool headless = false;
  std::string scriptFile;
  std::string screenshotFile;
  std::optional<long long> maxFrames;
  int startScene = 0;
  bool exitAfterFirstFrame = false;
  // Author mode: the study screen with the image-centre tool (the start scene unless --scene
  // says otherwise), which keeps the chosen centres in imageCentersFile.
  bool author = false;
  std::filesystem::path imageCentersFile;  // default: image-centers.json in the data folder
};

// `args` without the program name, read as getopt_long reads a line: "--size=WxH" or "--size WxH",
// -h for --help, -V for --version, a long option shortened to any unambiguous start. "prefs" as
// the first argument lists the preference store and accepts only --data-dir. The error (without
// a path) says what is wrong with the line.
engine::Result<LaunchOptions> ParseLaunchOptions(const std::vector<std::string_view>& args, const LaunchDefaults& defaults);

std::string_view UsageLine();
std::string HelpText();
std::string VersionText();  // "tavimo 9.4.2"

}  // namespace app
