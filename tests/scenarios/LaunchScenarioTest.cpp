/*
 * Starts the real program as a child process with many command lines and judges it from outside,
 * by exit code, output, log, pictures and what is left in the data folder. Most tests write a
 * script, wrap it with Headless and pass the arguments to RunTavimo, which returns when the run is
 * over; those that must act on a living process hold a TavimoProcess and follow its log through a
 * Fifo. Runs within one test share the data folder unless the test removes it or names another, so
 * their order matters.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "TavimoProcess.h"
#include "engine/PreferenceStore.h"
#include "support/Fifo.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestWorld.h"

using scenarios::ReadFile;
using scenarios::RunTavimo;
using scenarios::TavimoProcess;
using testing_support::Fifo;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

const std::string USAGE_START = "usage: tavimo ";

// GoogleTest builds a new fixture for each test, so no test sees another's files. DataDir only
// names a path and creates nothing, which the test of an empty data folder relies on.
class Launch : public ::testing::Test {
 protected:
  fs::path Scratch() const { return dir.Path(); }
  std::string Content() const { return TavimoProcess::Content(dir.Path()).string(); }
  std::string DataDir() const { return (dir.Path() / "data").string(); }
  // There is one script file per test, and a second call replaces the first text. The unnamed
  // stream is destroyed at the end of its statement, so the text is on disk before the path is
  // returned.
  fs::path WriteScript(const std::string& text) const {
    const fs::path path = dir.Path() / "script.txt";
    std::ofstream(path) << text;
    return path;
  }
  // A headless run with the content tree and a private data folder.
  std::vector<std::string> Headless(std::vector<std::string> more) const {
    std::vector<std::string> args{"--headless", "--assets", Content(), "--data-dir", DataDir()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }
  TempDir dir;
};

// The log without the lines that report real threads and real durations (thread numbers, the
// remote fetch that completes on a worker, load timings): everything else must repeat exactly.
std::string RepeatableLines(const std::string& log) {
  std::istringstream lines(log);
  std::string out, line;
  while (std::getline(lines, line)) {
    // The prefixes are looked for behind the stamp that ends in "] "; a line without a stamp is
    // examined from its start.
    const size_t stamp = line.find("] ");
    const std::string message = stamp == std::string::npos ? line : line.substr(stamp + 2);
    const bool real = message.starts_with("@ ") || message.starts_with("FBARemoteConfigInit: ") ||
                      message.starts_with("* RS: fetch") || message.find(", time: ") != std::string::npos;
    // The whole line is kept, stamp included, so two runs must also agree on when each message was
    // logged.
    if (!real) out += line + "\n";
  }
  return out;
}

// Checks the eight signature bytes and that something follows them; the picture itself is not
// decoded. The signature holds no zero byte, so comparing with a C string covers all eight.
bool IsPng(const fs::path& path) {
  const std::string bytes = ReadFile(path);
  return bytes.size() > 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0;
}

TEST_F(Launch, AnUnknownOptionOrABadValueExitsTwoWithTheUsageLine) {
  // Each case is wrong in one way: a width of zero, a missing height, 29 February in a year that
  // is not a leap year, an option without its value, and so on. No case names an assets or data
  // folder, and the expected code is still 2, not the 1 of a missing assets folder.
  const std::vector<std::vector<std::string>> cases{
      {"--bogus"},
      {"--size", "0x720"},
      {"--size", "1280"},
      {"--date", "2023-02-29"},
      {"--date", "23-2-1"},
      {"--seed", "-1"},
      {"--frames", "many"},
      {"--system-language", "klingon"},
      {"--scene"},
      {"--remote-config", "ftp://example.org/config.json"},
      {"--script", "s.txt"},  // scripts drive headless runs only
      {"--image-centers", "centers.json"},  // only with --author
      {"prefs", "--headless"},
  };
  for (const auto& args : cases) {
    // Cases that share an option, such as the two for --size, get the same trace; the printed
    // standard error tells them apart.
    SCOPED_TRACE(args[0]);
    const auto result = RunTavimo(args, Scratch());
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find(USAGE_START), std::string::npos) << result.err;
  }
}

// A start with nothing configured (no remote values address, no value on a server) is a normal
// start: nothing in it may reach the user's journal as an error.
TEST_F(Launch, ANormalStartWritesNoErrorLine) {
  // No --data-dir is given, so the program picks its default place. The environment moves that
  // place into the scratch folder, which keeps the run out of the real home and lets the last
  // check find the preferences there.
  const fs::path home = Scratch() / "home";
  const auto result = RunTavimo({"--headless", "--assets", Content(), "--frames", "180"}, Scratch(),
                                {"HOME=" + home.string(), "XDG_DATA_HOME=" + (home / "data").string(),
                                 "XDG_CACHE_HOME=" + (home / "cache").string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.err.find("Fetch failed"), std::string::npos) << "the fetch was tried";
  // The letter after the stamp is the level, as in "] I Random seed". The failed fetch has to be
  // logged, but not at level E.
  EXPECT_EQ(result.err.find("] E "), std::string::npos) << result.err;
  EXPECT_TRUE(fs::exists(home / "data" / "tavimo" / "preferences.sqlite"));
}

TEST_F(Launch, HelpAndVersionPrintAndExitZero) {
  const auto version = RunTavimo({"--version"}, Scratch());
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "tavimo " TAVIMO_VERSION "\n");
  const auto help = RunTavimo({"--help"}, Scratch());
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("tavimo prefs"), std::string::npos);
}

// The README's options are the program's: --help and the manual page list each of them.
TEST_F(Launch, HelpAndTheManualPageListEveryOptionOfTheReadme) {
  // Two steps up from the test data folder is the source root: from tests/data to tests, then to
  // the folder that holds README.md and packaging.
  const fs::path source = fs::path(TAVIMO_TEST_DATA_DIR).parent_path().parent_path();
  const std::string readme = ReadFile(source / "README.md");
  std::string manual = ReadFile(source / "packaging" / "tavimo.1");
  // Each pass removes one backslash, so the loop ends: "\-\-seed" becomes "-\-seed" and then
  // "--seed", the spelling the README uses.
  for (size_t at; (at = manual.find("\\-")) != std::string::npos;) manual.erase(at, 1);  // roff's \- is a hyphen
  // A letter must follow the two hyphens, so the rules of a Markdown table are not taken for
  // options.
  const std::regex option(R"(--[a-z][a-z-]*)");
  std::set<std::string> options;
  for (std::sregex_iterator it(readme.begin(), readme.end(), option), end; it != end; ++it) options.insert(it->str());
  // An empty or unread README would leave the loop below with nothing to check, and the test would
  // pass without proving anything.
  ASSERT_GT(options.size(), 10u) << "the README lists the options";
  const std::string help = RunTavimo({"--help"}, Scratch()).out;
  for (const std::string& o : options) {
    EXPECT_NE(help.find(o), std::string::npos) << o << " is not in --help";
    EXPECT_NE(manual.find(o), std::string::npos) << o << " is not in the manual page";
  }
}

TEST_F(Launch, AMissingAssetsFolderExitsOneNamingIt) {
  const std::string missing = (Scratch() / "no-such-content").string();
  const auto result = RunTavimo({"--headless", "--frames", "1", "--assets", missing}, Scratch());
  EXPECT_EQ(result.exitCode, 1);
  // Compared as a whole, so no log line or second message may stand beside this one.
  EXPECT_EQ(result.err, "tavimo: assets folder not found: " + missing + "\n");
}

TEST_F(Launch, AMalformedScriptExitsTwoNamingTheLineBeforeRunningAnything) {
  // The first two lines are valid on purpose. A program that ran the script while reading it would
  // write never.png before it met the bad third line, where "tap" has one number instead of two.
  const fs::path script = WriteScript("frames 1\nscreenshot " + (Scratch() / "never.png").string() + "\ntap 10\n");
  const auto result = RunTavimo(Headless({"--script", script.string()}), Scratch());
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find("script:3: 'tap' needs X Y (two numbers) or NAME"), std::string::npos) << result.err;
  EXPECT_FALSE(fs::exists(Scratch() / "never.png"));
}

// The screenshots and the log show what the child did: only the user reads them, like the data
// folder's files (a log left readable by an older run included).
TEST_F(Launch, AHeadlessScriptTapsAndWritesScreenshotsAndALogOnlyTheUserCanRead) {
  const fs::path during = Scratch() / "during.png", after = Scratch() / "after.png", log = Scratch() / "log.txt";
  // The log exists beforehand and is readable by everyone, so the run must tighten the permissions
  // of an old file as well as create new files privately.
  std::ofstream(log) << "an older run's log";
  fs::permissions(log, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  const fs::path script = WriteScript("frames 5\ntap AnimalsHome\nscreenshot " + during.string() + "\nwait 0.5\n");
  const auto result = RunTavimo(
      Headless({"--script", script.string(), "--screenshot", after.string(), "--log", log.string()}), Scratch());
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(IsPng(during));
  EXPECT_TRUE(IsPng(after));
  EXPECT_NE(ReadFile(log).find("Screenshot: " + during.string()), std::string::npos);
  EXPECT_EQ(ReadFile(log).find("an older run's log"), std::string::npos);
  // All three ways of writing a file are covered: the screenshot command of the script, the
  // --screenshot option and the log. The mask drops the file type, and the rest must be exactly
  // read and write for the owner.
  for (const fs::path& file : {during, after, log})
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write) << file;
}

TEST_F(Launch, AScriptThatIsAFolderOrHasANumberOutOfRangeExitsTwoAndRunsNothing) {
  // A null text stands for the scratch folder itself passed as the script. Both numbers fit a
  // double but not a float, whose largest value is about 3.4e38, so a parser that only reads
  // doubles would let them through. The "frames 1" line shows that the reported line number counts
  // from 1.
  const std::pair<const char*, std::string> cases[] = {
      {nullptr, "tavimo: cannot read the script " + Scratch().string()},  // the folder itself
      {"frames 1\ndrag 0 0 10 10 1e300\n", "script:2: bad SECONDS '1e300'"},
      {"tap 3e39 0\n", "script:1: bad coordinate '3e39'"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(message);
    const std::string script = text ? WriteScript(text).string() : Scratch().string();
    const auto result = RunTavimo(Headless({"--script", script}), Scratch());
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
  }
}

// A script that can be read but names an object that is not there has its own exit code, 3, apart
// from the 2 of a malformed script.
TEST_F(Launch, AScriptNamingAMissingObjectExitsThree) {
  const fs::path script = WriteScript("frames 2\ntap Nowhere\n");
  const auto result = RunTavimo(Headless({"--script", script.string()}), Scratch());
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_NE(result.err.find("script:2: no object named Nowhere"), std::string::npos) << result.err;
}

TEST_F(Launch, TwoRunsWithTheSameSeedGiveIdenticalLogsAndPictures) {
  // Both runs write to the same paths, because the log repeats the path of a screenshot and
  // different folders would make equal runs look different.
  const fs::path out = Scratch() / "out";
  const fs::path script = WriteScript("frames 10\ndrag 900 360 300 380 0.5\nhold AnimalsForest 0.3\nscreenshot " +
                                      (out / "mid.png").string() + "\nwait 1.25\n");
  std::vector<std::string> logs, pictures;
  for (int run = 0; run < 2; ++run) {
    // The second run must start from the same nothing as the first. Preferences left behind, such
    // as the run count, would change it, so each run's results are read into memory before the
    // next pass deletes them.
    fs::remove_all(out);
    fs::remove_all(DataDir());
    fs::create_directories(out);
    const auto result = RunTavimo(Headless({"--seed", "42", "--date", "2024-02-29", "--script", script.string(),
                                            "--log", (out / "log.txt").string(), "--screenshot",
                                            (out / "end.png").string()}),
                                  Scratch());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    logs.push_back(RepeatableLines(ReadFile(out / "log.txt")));
    pictures.push_back(ReadFile(out / "mid.png") + ReadFile(out / "end.png"));
  }
  // Makes sure the filtered log still holds something, as two empty logs would also be equal.
  EXPECT_NE(logs[0].find("Screenshot: "), std::string::npos);
  EXPECT_EQ(logs[0], logs[1]);
  EXPECT_EQ(pictures[0], pictures[1]);
}

// The log with what is real masked: thread numbers, the wall-clock fetch time, real durations.
std::string WithoutRealNumbers(const std::string& log) {
  // Only one alternative matches at a time and the groups of the others expand to nothing, so one
  // replacement serves all: "after 312 ms" becomes "after # ms" and "Thread: 140" becomes "Thread:
  // #". Unlike RepeatableLines this keeps every line, so the order of the lines is compared too.
  static const std::regex real(R"((Thread: )\d+|(last fetch time )[^)]*|(after )\d+( ms)|(, time: )[0-9.e-]+)");
  return std::regex_replace(log, real, "$1$2$3$5#$4");
}

TEST_F(Launch, OneSeedGivesOneRunWithASlowServerAnUnreachableOneAndNone) {
  testing_support::LoopbackHttpServer server({{"/config.json", {200, R"({"StudyCardsBetweenInterstitials": "7"})", "", 300}}});
  // The address of a server that is gone: the inner server lives only to the end of its block,
  // while the copied string stays for the cases below.
  std::string closedPort;
  {
    testing_support::LoopbackHttpServer gone({});
    closedPort = gone.Url("/config.json");
  }
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"a slow server", {"--remote-config", server.Url("/config.json")}},
      {"an unreachable server", {"--remote-config", closedPort}},
      {"no server", {}},
      {"no address", {"--remote-config", "none"}},
  };
  const fs::path script = WriteScript("frames 3\nwait 0.5\n");
  for (const auto& [name, remote] : cases) {
    SCOPED_TRACE(name);
    std::vector<std::string> logs;
    // The two runs of one case are compared with each other, not with those of another case, whose
    // fetch may end differently.
    for (int run = 0; run < 2; ++run) {
      fs::remove_all(DataDir());
      const fs::path log = Scratch() / ("log-" + std::to_string(run) + ".txt");
      fs::remove(log);
      std::vector<std::string> args{"--seed", "7", "--date", "2024-02-29", "--script", script.string(), "--log", log.string()};
      args.insert(args.end(), remote.begin(), remote.end());
      const auto result = RunTavimo(Headless(args), Scratch());
      ASSERT_EQ(result.exitCode, 0) << result.err;
      logs.push_back(WithoutRealNumbers(ReadFile(log)));
    }
    EXPECT_EQ(logs[0], logs[1]);
    // The size is tested first because the case without a server has no arguments to index. Only
    // the slow server's address makes this true.
    const bool served = remote.size() == 2 && remote[1] == server.Url("/config.json");
    // The "#" is what WithoutRealNumbers put in place of the thread number, so this text matches
    // the masked log and not the raw one.
    EXPECT_EQ(logs[0].find("] @ WaitForFetchComplete Thread: #") != std::string::npos, served) << logs[0];
    EXPECT_NE(logs[0].find(served ? "FBARemoteConfigInit: Fetch completed successfully!"
                                  : "FBARemoteConfigInit: Fetch failed for unknown reason"),
              std::string::npos)
        << logs[0];
  }
}

// Without --headless the program takes its windowed path, and --exit-after-first-frame ends it
// without a script or a signal.
TEST_F(Launch, AWindowedRunPresentsItsFirstFrameAndWritesTheScreenshot) {
  const fs::path shot = Scratch() / "window.png";
  // No display here: SDL's offscreen video driver; the graphics libraries' own leaks are not ours.
  const auto result = RunTavimo({"--exit-after-first-frame", "--size", "320x200", "--assets", Content(), "--data-dir",
                                 DataDir(), "--screenshot", shot.string()},
                                Scratch(), {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.err.find("First frame presented"), std::string::npos) << result.err;
  EXPECT_TRUE(IsPng(shot));
}

// The number after "Random seed: " in a run's standard error, or nothing.
std::optional<std::string> LoggedSeed(const std::string& err) {
  // The line break is part of the pattern, so the number is taken only when its line is complete.
  // The first such line counts.
  static const std::regex line(R"(\] I Random seed: (\d+)\n)");
  std::smatch match;
  if (!std::regex_search(err, match, line)) return std::nullopt;
  return match[1].str();
}

TEST_F(Launch, ARunInAWindowDrawsAFreshSeedAndLogsItForSeedToReplayWhileHeadlessRunsKeepOne) {
  const auto run = [&](std::vector<std::string> args) {
    args.insert(args.end(), {"--assets", Content(), "--data-dir", DataDir(), "--exit-after-first-frame"});
    const auto result = RunTavimo(args, Scratch(), {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                                    "ASAN_OPTIONS=detect_leaks=0"});
    // An EXPECT, since a fatal assertion could not stand in a lambda that returns a value. A run
    // that logs no seed comes back as an empty optional and fails the comparisons below.
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return LoggedSeed(result.err);
  };
  // The second run starts only after the first has ended, so both can use one data folder without
  // meeting its lock.
  const auto first = run({"--size", "320x200"}), second = run({"--size", "320x200"});
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second) << "a child must not meet the same gate numbers at every start";
  EXPECT_EQ(run({"--size", "320x200", "--seed", *first}), first);
  // Without --seed a headless run uses 1, which is what lets scripted runs repeat; the next line
  // shows that a given seed still wins.
  EXPECT_EQ(run({"--headless"}), "1");
  EXPECT_EQ(run({"--headless", "--seed", "77"}), "77");
}

TEST_F(Launch, WithoutAHomeOrAnAbsoluteDataHomeTheRunSaysOnceThatNothingWillBeKept) {
  const std::string home = (Scratch() / "home").string();
  const std::string warning =
      "ERROR: no data folder (HOME is not set and XDG_DATA_HOME is not an absolute path): stars and settings "
      "will not be kept; --data-dir DIR names one";
  // The number is how often the warning must appear. In the last case a relative XDG_DATA_HOME is
  // passed over in favour of .local/share under HOME, so there is nothing to warn about, and the
  // check after the loop finds the preferences there.
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{"HOME=", "XDG_DATA_HOME=relative/data"}, 1},
      {{"HOME=", "XDG_DATA_HOME="}, 1},
      {{"HOME=" + home, "XDG_DATA_HOME=relative/data"}, 0},
  };
  for (const auto& [env, warnings] : cases) {
    SCOPED_TRACE(env[0] + " " + env[1]);
    const auto result = RunTavimo({"--headless", "--frames", "3", "--assets", Content()}, Scratch(), env);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(scenarios::Count(result.err, warning), warnings) << result.err;
  }
  EXPECT_TRUE(fs::exists(fs::path(home) / ".local/share/tavimo/preferences.sqlite"));
}

TEST_F(Launch, PrefsListsEveryKeySortedWithTypesAndEscapes) {
  {
    // The block closes the store before the program opens the same file.
    engine::PreferenceStore store(fs::path(DataDir()) / "preferences.sqlite");
    store.SetString("b.text", "two\tparts\non two lines \\ end");
    store.SetInt("a.count", -7);
    store.SetFloat("c.volume", 0.25f);
    store.SetString("Capital", "");
    ASSERT_TRUE(store.Flush());
  }
  const auto result = RunTavimo({"prefs", "--data-dir", DataDir()}, Scratch());
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // Sorting goes by character code, so "Capital" comes before "a.count". Tab, line break and
  // backslash are written as escapes, which keeps one line per key and the tabs as column
  // separators. 0.25 is exact in binary and prints without rounding noise.
  EXPECT_EQ(result.out,
            "Capital\tstring\t\n"
            "a.count\tint\t-7\n"
            "b.text\tstring\ttwo\\tparts\\non two lines \\\\ end\n"
            "c.volume\tfloat\t0.25\n");
}

// Nothing has created the folder at this point, so a listing that opened a store for writing would
// be caught by the last check.
TEST_F(Launch, PrefsOfAnEmptyDataFolderPrintNothingAndCreateNothing) {
  const auto result = RunTavimo({"prefs", "--data-dir", DataDir()}, Scratch());
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_FALSE(fs::exists(DataDir()));
}

// ulimit -f 12: a write past 12 KB fails. That must not end the run (SIGXFSZ, before a line is
// logged); the writes fail as on a full disk, which keeps the values in memory and says so.
TEST_F(Launch, AFileSizeLimitFailsTheWritesPastItAsAFullDiskDoesAndTheRunGoesOn) {
  // prlimit stands in front of the program and sets the limit for that child alone, not for the
  // test process; 12288 is 12 times 1024 bytes.
  const auto result = RunTavimo(Headless({"--frames", "30"}), Scratch(), {}, {"/usr/bin/prlimit", "--fsize=12288"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.err.find("tavimo " TAVIMO_VERSION), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("ERROR: preferences cannot be stored in " + DataDir()), std::string::npos) << result.err;
}

// A desktop app for children runs once per user: a second start on the same data folder brings
// the running window to the front and ends, without counting a run or touching the folder.
TEST_F(Launch, ASecondStartOnADataFolderInUseBringsTheRunningWindowToTheFrontAndEnds) {
  const std::vector<std::string> window{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"};
  const auto windowed = [&](std::vector<std::string> more) {
    std::vector<std::string> args{"--size", "320x200", "--assets", Content(), "--data-dir", DataDir()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  // Several processes live at the same time here, so each gets a scratch folder of its own,
  // created before it is used.
  const auto scratch = [&](const char* name) {
    fs::create_directories(Scratch() / name);
    return Scratch() / name;
  };
  // A named pipe lets the test follow the log while the first process is still running. It has to
  // exist before that process starts and, declared first, it also outlives it.
  Fifo log(Scratch() / "first.fifo");
  TavimoProcess first(windowed({"--log", log.Path().string()}), scratch("first"), window);
  // Without this wait the second start could reach the data folder first and become the one that
  // runs.
  ASSERT_TRUE(log.WaitFor("Random seed: ")) << log.Received();  // past the lock

  const auto second = RunTavimo(windowed({}), scratch("second"), window);
  EXPECT_EQ(second.exitCode, 0) << second.err;
  EXPECT_NE(second.err.find("Tavimo already runs on the data folder " + DataDir() + ": its window comes to the front"),
            std::string::npos)
      << second.err;
  EXPECT_TRUE(log.WaitFor("* Another start on this data folder: the window comes to the front")) << log.Received();

  // A headless run has no window to hand over to, so the same situation is an error with exit code
  // 1 instead of a quiet end with 0.
  const auto headless = RunTavimo(Headless({"--frames", "1"}), scratch("headless"));
  EXPECT_EQ(headless.exitCode, 1);
  EXPECT_NE(headless.err.find("ERROR: Tavimo already runs on the data folder " + DataDir()), std::string::npos)
      << headless.err;
  const std::string own = (Scratch() / "own-data").string();
  EXPECT_EQ(RunTavimo({"--headless", "--frames", "1", "--assets", Content(), "--data-dir", own}, scratch("own")).exitCode, 0)
      << "a run on a folder of its own is not held back";

  // The first process must have ended before its preferences are opened for the count below.
  first.Signal(SIGTERM);
  EXPECT_EQ(first.Wait().exitCode, 0);
  EXPECT_EQ(engine::PreferenceStore(fs::path(DataDir()) / "preferences.sqlite").GetInt("RCNT"), 1)
      << "only the first start counted a run";
}

// No frame count or script is given, so the signal is what ends the run. It is sent only after the
// version line: SIGTERM kills a process that has not yet set up its handling, and the exit code
// would not be 0.
TEST_F(Launch, SigtermEndsAHeadlessRunCleanly) {
  Fifo log(Scratch() / "log.fifo");
  TavimoProcess run(Headless({"--log", log.Path().string()}), Scratch());
  ASSERT_TRUE(log.WaitFor("tavimo " TAVIMO_VERSION)) << log.Received();  // it runs
  run.Signal(SIGTERM);
  const auto result = run.Wait();
  EXPECT_EQ(result.exitCode, 0) << result.err;
}

// What the content pipeline reads from an image-centre file: its reader run over `file`.
std::string PipelineCenters(const fs::path& file) {
  const char* data = std::getenv("TAVIMO_TEST_DATA");
  // Without the variable the path is relative to the working folder: "tests/data" loses both its
  // parts and leaves "tools/content".
  const fs::path tools = fs::path(data ? data : "tests/data").parent_path().parent_path() / "tools" / "content";
  // Python run with -c looks for modules in the current folder, hence the cd before contentlib is
  // imported. Sorted keys give a fixed text to compare, and errors join the output so that a
  // traceback shows up in the failed comparison.
  const std::string command = "cd '" + tools.string() + "' && /usr/bin/python3 -c 'import json, sys; from contentlib "
                              "import centers; print(json.dumps(centers.Load(sys.argv[1]), sort_keys=True))' '" +
                              file.string() + "' 2>&1";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    // Longer lines arrive in pieces and are joined again. If the pipe cannot be opened the result
    // stays empty, which no caller expects.
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  return out;
}

TEST_F(Launch, AnAuthorClicksAPicturesCentreWhichThePipelineReadsAsItsOverride) {
  // The "authored" folder does not exist yet, so the program has to create it along with the file.
  const fs::path centers = Scratch() / "authored" / "image-centers.json";
  // The first card of the default set, at rest after its name and sound; a click a quarter in from the left and the top.
  const fs::path script = WriteScript("wait 5\ntype c\nwait 0.2\ntap 320 180\nwait 0.2\ntype j\nwait 0.2\ntype c\nwait 0.2\n");
  const auto result = RunTavimo(Headless({"--author", "--image-centers", centers.string(), "--size", "1280x720",
                                          "--system-language", "en", "--script", script.string()}),
                                Scratch());
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // The tap lies halfway from the window's centre to its left and top edges: 320 of 1280 and 180
  // of 720. It is expected as x -50 and y 50, so left is negative and up is positive. Some of the
  // texts end in a carriage return and line feed, which must match exactly.
  for (const char* text : {".c(-50.000f, 50.000f, 0.00f)\n", "imageCenter: {x:-50.000, y:50.000, z:0.000},\n",
                           "\timageCopyright: {\r\n", "    imageCenter: {x:-50, y:50, z:0 },\r\n"})
    EXPECT_NE(result.out.find(text), std::string::npos) << text << " in\n" << result.out;
  EXPECT_NE(result.err.find("Author mode: image centres are kept in " + centers.string()), std::string::npos);
  // The whole output is compared, so exactly one picture may have been recorded, and the pipeline
  // must read the same numbers that the program printed.
  EXPECT_EQ(PipelineCenters(centers), "{\"AnimalsForest/Images/wolf\": {\"x\": -50.0, \"y\": 50.0, \"z\": 0.0}}\n");
}

}  // namespace
