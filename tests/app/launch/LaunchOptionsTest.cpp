/*
 * Checks how a command line becomes launch options, and which message a faulty one gives. The
 * tests go through Parse, which supplies fixed default directories, so results do not depend on
 * the machine. Described flattens the options into one text so that two spellings of a line can be
 * compared as a whole, and Error reduces a result to its message.
 */
#include "app/launch/LaunchOptions.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using app::LaunchOptions;
using app::ParseLaunchOptions;

namespace {

// The two directories need not exist; they only give the parser known values to start from.
app::LaunchDefaults Defaults() {
  app::LaunchDefaults defaults;
  defaults.dataDir = "/home/child/.local/share/tavimo";
  defaults.assetsDir = "/usr/share/tavimo";
  return defaults;
}

// The views borrow from `line` and are gone when this returns, while callers go on using the
// result. The parsed options must therefore own their text.
engine::Result<LaunchOptions> Parse(const std::vector<std::string>& line) {
  const std::vector<std::string_view> args(line.begin(), line.end());
  return ParseLaunchOptions(args, Defaults());
}

// Every field a line can set, as one text, so that two lines can be compared.
std::string Described(const LaunchOptions& o) {
  std::ostringstream text;
  // A new option has to be added here, or the test below will report its value as not taken. Unset
  // optional fields print a stand-by text, such as -1 for the frame limit. Of a date only the day
  // is printed, so 2024-02-29 shows as 29.
  text << static_cast<int>(o.mode) << ' ' << o.dataDir << ' ' << o.assetsDir << ' ' << static_cast<int>(o.language)
       << ' ' << o.widthPx << 'x' << o.heightPx << ' ' << o.sizeGiven << o.fullscreen << ' ' << o.seed << ' '
       << (o.fixedDate ? o.fixedDate->day : 0) << ' ' << o.logFile << ' ' << o.remoteConfigUrl.value_or("(configured)") << ' ' << o.headless
       << ' ' << o.scriptFile << ' ' << o.screenshotFile << ' ' << o.maxFrames.value_or(-1) << ' ' << o.startScene
       << ' ' << o.exitAfterFirstFrame << o.author << ' ' << o.imageCentersFile;
  return text.str();
}

// An accepted line gives "(parsed)", so a case that should have failed shows up as a readable
// mismatch.
std::string Error(const std::vector<std::string>& line) {
  const auto parsed = Parse(line);
  return parsed ? "(parsed)" : parsed.error().message;
}

TEST(LaunchOptionsTest, AValueFollowsItsOptionAsTheNextArgumentOrAfterAnEqualsSign) {
  // The baseline uses the same two flags as the lines below, so any difference comes from the
  // tested option alone.
  const std::string untouched = Described(*Parse({"--headless", "--author"}));
  // Each value must differ from what the baseline already has. The scene is 3, for instance,
  // because --author by itself already selects 1.
  const std::vector<std::pair<std::string, std::string>> values{
      {"data-dir", "/tmp/d"},        {"assets", "/tmp/a"},  {"system-language", "de"},
      {"size", "800x1280"},          {"seed", "42"},        {"date", "2024-02-29"},
      {"log", "run.log"},            {"remote-config", "https://example.org/values.json"},
      {"script", "s.txt"},           {"screenshot", "a=b.png"},  // only the first '=' splits
      {"frames", "12"},              {"scene", "3"},        {"image-centers", "c.json"},
  };
  for (const auto& [name, value] : values) {
    SCOPED_TRACE(name);
    const auto apart = Parse({"--headless", "--author", "--" + name, value});
    const auto joined = Parse({"--headless", "--author", "--" + name + "=" + value});
    ASSERT_TRUE(apart) << apart.error().message;
    ASSERT_TRUE(joined) << joined.error().message;
    EXPECT_EQ(Described(*apart), Described(*joined));
    // Equality of the two spellings is not enough: if both ignored the value, they would still
    // match each other.
    EXPECT_NE(Described(*joined), untouched) << "the value was not taken";
  }
  // The loop only shows that both forms agree, so the exact text is checked once for the value
  // that contains a second '='.
  EXPECT_EQ(Parse({"--headless", "--author", "--screenshot=a=b.png"})->screenshotFile, "a=b.png");
}

// A long option may be shortened while it stays unambiguous, as in --vers. Without a dash, the
// leading word prefs selects a mode of its own.
TEST(LaunchOptionsTest, ShortAndShortenedFormsOfHelpAndVersion) {
  for (const auto& [line, mode] : std::vector<std::pair<std::vector<std::string>, LaunchOptions::Mode>>{
           {{"-h"}, LaunchOptions::Mode::Help},
           {{"--help"}, LaunchOptions::Mode::Help},
           {{"-V"}, LaunchOptions::Mode::Version},
           {{"--vers"}, LaunchOptions::Mode::Version},
           {{"--headless", "-V", "--bogus"}, LaunchOptions::Mode::Version},  // answered before the rest is read
           {{"prefs", "--data-dir=/tmp/d"}, LaunchOptions::Mode::Prefs},
       }) {
    SCOPED_TRACE(line[0]);
    const auto parsed = Parse(line);
    ASSERT_TRUE(parsed) << parsed.error().message;
    EXPECT_EQ(parsed->mode, mode);
  }
}

TEST(LaunchOptionsTest, AuthorModeStartsInTheStudyScreenUnlessASceneIsGivenInEitherForm) {
  EXPECT_EQ(Parse({"--author"})->startScene, 1);
  // A scene of 0 must count as given. A parser that took 0 for "not set" would replace it with the
  // author mode's 1.
  EXPECT_EQ(Parse({"--author", "--scene", "0"})->startScene, 0);
  EXPECT_EQ(Parse({"--author", "--scene=0"})->startScene, 0);
}

TEST(LaunchOptionsTest, AFaultyLineSaysWhatIsWrong) {
  // An empty value is treated like an absent one, in both spellings. After prefs even -h is
  // refused, although it is answered elsewhere. The size 0x720 has the right shape, but its width
  // of zero makes it invalid.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{"--size"}, "--size needs a value"},
      {{"--size="}, "--size needs a value"},
      {{"--log", ""}, "--log needs a value"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--bogus=1"}, "unknown option '--bogus=1'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--s", "1"}, "unknown option '--s'"},  // --seed, --size, --scene...
      {{"--headless", "stray"}, "unexpected argument 'stray'"},
      {{"prefs", "--headless"}, "'prefs' takes only --data-dir, not '--headless'"},
      {{"prefs", "-h"}, "'prefs' takes only --data-dir, not '-h'"},
      {{"--size=0x720"}, "bad size '0x720' (WxH, e.g. 1280x720)"},
  };
  for (const auto& [line, message] : cases) {
    SCOPED_TRACE(line[0]);
    // The whole message is compared, so a change of wording in the parser has to be made here as
    // well.
    EXPECT_EQ(Error(line), message);
  }
}

}  // namespace
