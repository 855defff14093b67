/*
 * Turns the environment and the argument list into one LaunchOptions value, or into an error text
 * for the first thing wrong with the line. FromEnvironment supplies the defaults, and
 * ParseLaunchOptions copies them and lets getopt_long walk the arguments over them. Two tables
 * drive that walk: SWITCHES names the flag each plain option sets, and ValueOptions holds a
 * function per option that converts and stores its text. Rules that concern several options are
 * checked after the walk, so the order on the line does not matter to them. The usage and help
 * texts are written by hand beside the tables.
 */
#include "app/launch/LaunchOptions.h"

#include <getopt.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>

#include "app/localization/MyLang.h"
#include "app/navigation/Levels.h"

namespace app {
namespace {

constexpr int MAX_SCREEN_PX = 16384;

// Accepts a number only when it fills the whole text: from_chars skips no blanks and takes no plus
// sign, and the end check refuses what follows the digits, so " 12" and "12x" both give nothing. A
// value too large for T is an error and does not wrap.
template <class T>
std::optional<T> Whole(std::string_view text, T min, T max) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < min || value > max)
    return std::nullopt;
  return value;
}

// Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2" for
// the height, which Whole refuses. A capital X is not a separator.
std::optional<std::pair<int, int>> ParseSize(std::string_view text) {
  const size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  auto w = Whole<int>(text.substr(0, x), 1, MAX_SCREEN_PX);
  auto h = Whole<int>(text.substr(x + 1), 1, MAX_SCREEN_PX);
  if (!w || !h) return std::nullopt;
  return std::pair{*w, *h};
}

// 2024 and 2000 are leap years, 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// YYYY-MM-DD, a day that exists.
std::optional<engine::LocalDateTime> ParseDate(std::string_view text) {
  // The fixed length and dash positions demand leading zeros: "2024-2-9" has 8 characters and is
  // refused. They also keep the substr calls below in range.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto year = Whole<int>(text.substr(0, 4), 1900, 9999);
  auto month = Whole<int>(text.substr(5, 2), 1, 12);
  auto day = Whole<int>(text.substr(8, 2), 1, 31);
  if (!year || !month || !day) return std::nullopt;
  static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // For 2024-02-29 this is 28 + 1 = 29 and the day passes; for 2023-02-29 it is 28 and the day is
  // refused.
  const int days = DAYS[*month - 1] + (*month == 2 && IsLeapYear(*year) ? 1 : 0);
  if (*day > days) return std::nullopt;
  engine::LocalDateTime date;
  date.year = *year;
  date.month = *month;
  date.day = *day;
  return date;
}

// Applies one option's value; an error text when the value is bad.
using ValueOption = std::function<std::string(LaunchOptions&, std::string_view)>;

// The options with a value, by long name.
const std::map<std::string_view, ValueOption>& ValueOptions() {
  // Static, because ParseLaunchOptions keeps pointers to the functions and hands the names to
  // getopt_long. The names must stay string literals: getopt_long needs the terminating zero that
  // a string_view does not promise.
  static const std::map<std::string_view, ValueOption> options{
      {"data-dir",
       [](LaunchOptions& o, std::string_view v) {
         o.dataDir = v;
         o.cacheDir = o.dataDir / "cache";
         return std::string();
       }},
      {"assets", [](LaunchOptions& o, std::string_view v) { o.assetsDir = v; return std::string(); }},
      {"system-language",
       [](LaunchOptions& o, std::string_view v) {
         o.language = engine::Device::ParseLanguage(v);
         return o.language == engine::SystemLanguage::Unknown ? "unknown language '" + std::string(v) + "'" : "";
       }},
      {"size",
       [](LaunchOptions& o, std::string_view v) {
         auto size = ParseSize(v);
         if (!size) return "bad size '" + std::string(v) + "' (WxH, e.g. 1280x720)";
         std::tie(o.widthPx, o.heightPx) = *size;
         o.sizeGiven = true;
         return std::string();
       }},
      {"seed",
       [](LaunchOptions& o, std::string_view v) {
         auto seed = Whole<std::uint64_t>(v, 0, UINT64_MAX);
         if (!seed) return "bad seed '" + std::string(v) + "' (a whole number)";
         o.seed = *seed;
         o.seedGiven = true;
         return std::string();
       }},
      {"date",
       [](LaunchOptions& o, std::string_view v) {
         o.fixedDate = ParseDate(v);
         return o.fixedDate ? std::string() : "bad date '" + std::string(v) + "' (YYYY-MM-DD, a real day)";
       }},
      {"log", [](LaunchOptions& o, std::string_view v) { o.logFile = v; return std::string(); }},
      {"remote-config",
       [](LaunchOptions& o, std::string_view v) {
         o.remoteConfigUrl = v == "none" ? std::string() : std::string(v);
         return v == "none" || v.starts_with("http://") || v.starts_with("https://")
                    ? std::string()
                    : "bad address '" + std::string(v) + "' (http, https or none)";
       }},
      {"script", [](LaunchOptions& o, std::string_view v) { o.scriptFile = v; return std::string(); }},
      {"screenshot", [](LaunchOptions& o, std::string_view v) { o.screenshotFile = v; return std::string(); }},
      {"frames",
       [](LaunchOptions& o, std::string_view v) {
         // 0 is accepted and is a limit of its own, distinct from the empty optional that means no
         // limit.
         o.maxFrames = Whole<long long>(v, 0, 1'000'000'000'000LL);
         return o.maxFrames ? std::string() : "bad frame count '" + std::string(v) + "'";
       }},
      {"image-centers", [](LaunchOptions& o, std::string_view v) { o.imageCentersFile = v; return std::string(); }},
      {"scene",
       [](LaunchOptions& o, std::string_view v) {
         // Checks only the range; whether such a scene is registered is not known here.
         auto scene = Whole<int>(v, 0, 1000);
         if (!scene) return "bad scene '" + std::string(v) + "'";
         o.startScene = *scene;
         return std::string();
       }},
  };
  return options;
}

// The options without a value.
struct Switch {
  // A member pointer lets the parser set the flag straight from the table, so a new switch needs a
  // field and a row but no new branch.
  const char* name;
  bool LaunchOptions::*field;
};
constexpr Switch SWITCHES[] = {
    {"headless", &LaunchOptions::headless},
    {"fullscreen", &LaunchOptions::fullscreen},
    {"exit-after-first-frame", &LaunchOptions::exitAfterFirstFrame},
    {"author", &LaunchOptions::author},
};

}  // namespace

LaunchDefaults LaunchDefaults::FromEnvironment(const std::filesystem::path& executable) {
  LaunchDefaults defaults;
  // An XDG folder: the variable when it holds an absolute path, else its place under HOME.
  const char* home = std::getenv("HOME");
  auto folder = [home](const char* variable, std::filesystem::path underHome) {
    const char* xdg = std::getenv(variable);
    // A relative value is passed over as if the variable were unset. XDG_DATA_HOME=/srv/d gives
    // /srv/d/tavimo; without it, HOME=/home/kid gives /home/kid/.local/share/tavimo.
    if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "tavimo";
    if (home && *home) return std::filesystem::path(home) / underHome / "tavimo";
    return std::filesystem::path();
  };
  defaults.dataDir = folder("XDG_DATA_HOME", ".local/share");
  defaults.cacheDir = folder("XDG_CACHE_HOME", ".cache");
  // A build folder holds the content beside the program; an installed program finds it in
  // share/tavimo of its prefix.
  const std::filesystem::path programDir = executable.parent_path();
  // With an error code, is_directory answers false for a folder it cannot examine instead of
  // throwing, and the installed place is taken. That second path is tidied as text only and not
  // tested for existence.
  std::error_code error;
  defaults.assetsDir = programDir / "content";
  if (!std::filesystem::is_directory(defaults.assetsDir, error))
    defaults.assetsDir = (programDir / TAVIMO_INSTALLED_CONTENT).lexically_normal();
  defaults.language = MyLang::FirstSupportedLanguage(engine::Device::LanguagesFromEnvironment());
  return defaults;
}

// Applies options in the order given, so the last of a repeated option wins. getopt_long works
// through process-wide variables (optind, optarg, optopt), so two calls must not run at the same
// time.
engine::Result<LaunchOptions> ParseLaunchOptions(const std::vector<std::string_view>& args,
                                                 const LaunchDefaults& defaults) {
  auto fail = [](std::string what) { return engine::Error{"", 0, std::move(what)}; };
  LaunchOptions o;
  o.dataDir = defaults.dataDir;
  o.cacheDir = defaults.cacheDir;
  o.assetsDir = defaults.assetsDir;
  o.language = defaults.language;
  const bool prefs = !args.empty() && args[0] == "prefs";
  if (prefs) o.mode = LaunchOptions::Mode::Prefs;

  // getopt_long reads a C argument vector: "tavimo", then the arguments after "prefs".
  std::vector<std::string> texts{"tavimo"};
  for (size_t i = prefs ? 1 : 0; i < args.size(); ++i) texts.emplace_back(args[i]);
  // getopt_long wants writable, zero-terminated strings, hence the copies in texts. The pointers
  // are taken only once texts is complete, because a vector that grows moves its strings and would
  // leave them dangling.
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(texts.size());

  // Option codes: 'h' and 'V', then one per switch and one per option with a value.
  constexpr int FIRST_SWITCH = 256, FIRST_VALUE_OPTION = 512;
  // Codes from 256 up cannot be mistaken for a character such as 'h'. "headless" gets 256 and
  // "author" 259; options with a value follow the map's sorted order, so "assets" is 512,
  // "data-dir" 513 and "date" 514.
  std::vector<option> longOptions{{"help", no_argument, nullptr, 'h'}, {"version", no_argument, nullptr, 'V'}};
  for (size_t i = 0; i < std::size(SWITCHES); ++i)
    longOptions.push_back({SWITCHES[i].name, no_argument, nullptr, FIRST_SWITCH + static_cast<int>(i)});
  std::vector<const ValueOption*> valueOptions;
  for (const auto& [name, apply] : ValueOptions()) {
    longOptions.push_back({name.data(), required_argument, nullptr, FIRST_VALUE_OPTION + static_cast<int>(valueOptions.size())});
    valueOptions.push_back(&apply);
  }
  // getopt_long finds the end of the table by this all-zero entry.
  longOptions.push_back({nullptr, 0, nullptr, 0});

  // The value alone cannot tell: --scene 0 looks the same as no --scene, yet it must keep author
  // mode from choosing its own start scene.
  bool sceneGiven = false;
  opterr = 0;  // the messages are ours
  optind = 0;  // a fresh scan, also when a line is parsed again
  // '+': no option after the first other argument; ':': a missing value reads as ':'.
  for (int code, index = -1; (code = getopt_long(argc, argv.data(), "+:hV", longOptions.data(), &index)) != -1;
       index = -1) {
    // Used only in the error messages below. After an accepted option with a separate value,
    // optind is already past that value and this would be the value.
    const std::string_view asGiven = argv[optind - 1];  // the argument that holds the option
    if (code == '?') {
      // For a switch given a value, optopt holds the switch's code: "--headless=1" reports 256,
      // and the text is cut at '=' to name just "--headless".
      if (optopt >= FIRST_SWITCH && optopt < FIRST_VALUE_OPTION)
        return fail(std::string(asGiven.substr(0, asGiven.find('='))) + " takes no value");
      // optopt is the letter for an unknown short option such as -x, and 0 for an unknown or
      // ambiguous long one, which is then quoted whole.
      return fail("unknown option '" + (optopt != 0 ? std::string("-") + static_cast<char>(optopt) : std::string(asGiven)) + "'");
    }
    if (code == ':') return fail(std::string(asGiven) + " needs a value");
    // getopt_long sets index only for long options; the loop's reset to -1 keeps a short one from
    // taking over the previous name. The table's full name is used, so a shortened "--siz" is
    // "--size" in the comparisons below.
    const std::string name = index >= 0 ? "--" + std::string(longOptions[index].name) : std::string("-") + static_cast<char>(code);
    // This comes before the help case, so "prefs --help" is an error too.
    if (prefs && name != "--data-dir") return fail("'prefs' takes only --data-dir, not '" + name + "'");
    if (code == 'h' || code == 'V') {
      // Ends the scan at once: "--help --bogus" shows the help, while "--bogus --help" fails on
      // the first option.
      o.mode = code == 'h' ? LaunchOptions::Mode::Help : LaunchOptions::Mode::Version;
      return o;
    }
    if (code < FIRST_VALUE_OPTION) {
      o.*SWITCHES[code - FIRST_SWITCH].field = true;
      continue;
    }
    // Catches "--size=" and an empty argument, so the functions in the table are given text that
    // is not empty.
    if (!optarg || !*optarg) return fail(name + " needs a value");
    // The code minus 512 is the position in valueOptions: 514 calls entry 2, "date". An empty text
    // back means the value was accepted.
    if (std::string bad = (*valueOptions[code - FIRST_VALUE_OPTION])(o, optarg); !bad.empty()) return fail(std::move(bad));
    sceneGiven = sceneGiven || name == "--scene";
  }
  // The scan stops at the first argument that is no option, so a "prefs" that is not in first
  // place ends up here.
  if (optind < argc) return fail("unexpected argument '" + std::string(argv[optind]) + "'");
  if (!o.scriptFile.empty() && !o.headless) return fail("--script needs --headless");
  if (!o.imageCentersFile.empty() && !o.author) return fail("--image-centers needs --author");
  if (o.author) {
    // Waits until the scan is over, so that a --data-dir after --author still counts. Without a
    // data folder the path stays empty.
    if (o.imageCentersFile.empty() && !o.dataDir.empty()) o.imageCentersFile = o.dataDir / "image-centers.json";
    if (!sceneGiven) o.startScene = Levels::StudyCards;
  }
  return o;
}

std::string_view UsageLine() {
  return "usage: tavimo [--headless] [--script FILE] [--screenshot FILE] [--frames N] [--size WxH] [--fullscreen] "
         "[--seed N] [--date YYYY-MM-DD] [--system-language CODE] [--assets DIR] [--data-dir DIR] [--log FILE] [--remote-config URL] [--scene N] "
         "[--author [--image-centers FILE]] | tavimo prefs [--data-dir DIR] | tavimo -h|--help | tavimo -V|--version";
}

// The defaults are repeated here by hand: 1280x720 and the headless seed 1 come from
// LaunchOptions, so a change there needs one here. A new row in SWITCHES or ValueOptions likewise
// appears in neither this text nor UsageLine by itself.
std::string HelpText() {
  return std::string(UsageLine()) + R"(

Tavimo: picture cards for small children.

Options (a value follows its option as the next argument or after '=': --size 800x600 or
--size=800x600; a long option may be shortened to any unambiguous start):
  --data-dir DIR          where preferences and other per-user files live
                          (default: $XDG_DATA_HOME/tavimo, else ~/.local/share/tavimo),
                          and DIR/cache the remote values' cache (default: $XDG_CACHE_HOME/
                          tavimo, else ~/.cache/tavimo)
  --assets DIR            the resource tree (default: the folder "content" beside the program,
                          else the installed share/tavimo)
  --system-language CODE  the device language, as a locale or a code: ru, be_BY.UTF-8, German
                          (default: from LANGUAGE, LC_ALL, LC_MESSAGES or LANG)
  --size WxH              window or screen size in pixels (default: the window's size
                          of the last run, else two thirds of the screen; headless 1280x720)
  --fullscreen            starts in fullscreen (F11 switches it on and off; the window
                          remembers its size, place and fullscreen state)
  --seed N                seed of the random generator, to replay a run (default: a fresh
                          one in a window, 1 headless; the log says "Random seed: N")
  --date YYYY-MM-DD       fixes the day the app sees (the time of day still runs)
  --log FILE              also writes every log line to FILE (replaced on each run)
  --remote-config URL     where the remote tuning values are fetched from, over https
                          (plain http from this machine only); none: from nowhere, so every
                          fetch fails (default: the product configuration's address)
  --headless              no window: virtual time (1/60 s per frame), offscreen drawing,
                          silent sound; runs until the script ends, --frames, or SIGINT/SIGTERM
  --script FILE           drives a headless run (see below); needs --headless
  --screenshot FILE       writes the last frame as a PNG file after the run
  --frames N              stops after N frames (with a script: at most N frames)
  --scene N               starts in scene N instead of 0 (developer aid)
  --exit-after-first-frame
                          quits once the first frame is presented (developer aid, start-up timing)
  --author                for content authors: opens the study screen with the image-centre
                          tool (C: choose a picture's centre, click: set it, + and -: widest
                          aspect, J: its JSON text); the texts go to standard output
  --image-centers FILE    where --author keeps the chosen centres, which the content pipeline
                          reads (default: image-centers.json in the data folder)
  -h, --help              this text
  -V, --version           the version

  tavimo prefs [--data-dir DIR]
                          lists the stored preferences, sorted by key: key, tab, type (int,
                          float or string), tab, value; line breaks, tabs and backslashes in
                          texts are written \n, \t and \\

Script (one command per line; '#' starts a comment; coordinates are pixels from the top left):
  wait SECONDS            frames N                 key KEY [SECONDS]
  tap X Y | tap NAME      press X Y|NAME           release X Y|NAME      move X Y|NAME
  drag X1 Y1 X2 Y2 SECONDS                         hold NAME SECONDS
  type TEXT               resize W H               screenshot FILE       quit
  NAME is an object's name or the end of its path (Menu/AnimalsHome); a tap presses for one
  frame and releases for one frame. KEY is back (Escape), f11, tab, enter, space, left, right,
  up or down; a key is held for one frame or for SECONDS.

Exit status: 0 done; 1 start-up failed (e.g. no assets folder) or a screenshot could not be
written; 2 bad command line or malformed script; 3 a script named an object that was not there.
)";
}

std::string VersionText() { return std::string("tavimo ") + TAVIMO_VERSION; }

}  // namespace app
