#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "TavimoProcess.h"
#include "support/LoopbackHttpServer.h"
#include "support/NamedCase.h"
#include "support/TestWorld.h"

using scenarios::Count;
using scenarios::ReadFile;
using scenarios::RunTavimo;
using scenarios::TavimoProcess;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

constexpr const char* ATTRIBUTION_LINK = "https://github.com/microsoft/fluentui-emoji";
// The attribution of the first home animal, held until its link is asked for.
constexpr const char* HOLD_ATTRIBUTION =
    "wait 1\ntap AnimalsHome\nwait 3\ntap buttonCopyright\nwait 0.5\nhold labelCopyrightInfo 2.5\nwait 1\n";
// No challenge repeats a digit, so this answer is always wrong.
constexpr const char* WRONG_ANSWER = "type 000\nwait 1.5\n";

// Headless runs of the real binary, each in a fresh data folder, with the same seed.
class GateScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(TavimoProcess::Content(dir.Path()) / "Atlases")) << "needs the content tree";
  }
  std::string Run(const std::string& script, const std::vector<std::string>& extra = {}) {
    const std::string run = std::to_string(++_runs);
    const fs::path scriptPath = dir.Path() / ("script" + run + ".txt");
    std::ofstream(scriptPath) << script;
    const fs::path logPath = dir.Path() / ("log" + run + ".txt");
    std::vector<std::string> args{"--headless", "--assets", TavimoProcess::Content(dir.Path()).string(), "--data-dir",
                                  (dir.Path() / ("data" + run)).string(), "--system-language", "en", "--seed", "7",
                                  "--script", scriptPath.string(), "--log", logPath.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    const auto result = RunTavimo(args, dir.Path());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return ReadFile(logPath);
  }
  // The digits each gate asked for, in order.
  static std::vector<std::string> Challenges(const std::string& log) {
    static const std::regex line(R"(\* ParentalGate: digits (\d+))");
    std::vector<std::string> out;
    for (std::sregex_iterator it(log.begin(), log.end(), line), end; it != end; ++it) out.push_back((*it)[1]);
    return out;
  }

  TempDir dir;

 private:
  int _runs = 0;
};

TEST_F(GateScenario, TheAttributionLinkOpensOnlyAfterTheRightDigitsEvenAfterAWrongAnswer) {
  const std::string asked = Run(std::string(HOLD_ATTRIBUTION) + WRONG_ANSWER);
  const std::vector<std::string> challenges = Challenges(asked);
  ASSERT_EQ(challenges.size(), 2u);  // a fresh challenge after the wrong answer
  EXPECT_NE(challenges[0], challenges[1]);
  EXPECT_EQ(Count(asked, "KeyPress: 0"), 3);
  EXPECT_EQ(Count(asked, "OpenURL"), 0);

  // The same seed asks the same digits: type the second challenge.
  const std::string passed = Run(std::string(HOLD_ATTRIBUTION) + WRONG_ANSWER + "type " + challenges[1] + "\nwait 1.5\n");
  EXPECT_EQ(Challenges(passed), challenges);
  EXPECT_EQ(Count(passed, std::string("OpenURL: ") + ATTRIBUTION_LINK), 1);
  EXPECT_LT(passed.find("* ParentalGate: digits " + challenges[1]), passed.find("OpenURL"));
}

// The arrow keys from one key of the gate's pad to another (1 2 3 / 4 5 6 / 7 8 9 / _ 0 _), each
// followed by the wait of a finger between two taps.
std::string ArrowsBetween(char from, char to) {
  auto place = [](char digit) { return digit == '0' ? std::pair{1, 3} : std::pair{(digit - '1') % 3, (digit - '1') / 3}; };
  auto [column, row] = place(from);
  const auto [toColumn, toRow] = place(to);
  std::string keys;
  auto across = [&] {
    for (; column != toColumn; column += column < toColumn ? 1 : -1) keys += column < toColumn ? "key right\n" : "key left\n";
  };
  if (toRow == 3) across();  // the 0 has no key beside it
  for (; row != toRow; row += row < toRow ? 1 : -1) keys += row < toRow ? "key down\n" : "key up\n";
  across();
  return keys;
}

// By keyboard the gate is exactly as hard: Tab reaches its keys and Return presses one like a
// tap, so the same key pressed again and again is always a wrong answer (no challenge repeats a
// digit), and only the digits asked, pressed in order, open the link.
TEST_F(GateScenario, ByKeyboardOnlyTheDigitsAskedPressedInOrderOpenTheLink) {
  const std::string toFirstKey = std::string(HOLD_ATTRIBUTION) + "key tab\nkey tab\n";  // past the cancel key to 1
  const std::string mashed = Run(toFirstKey + "key enter\nwait 0.8\nkey enter\nwait 0.8\nkey enter\nwait 1.5\n");
  const std::vector<std::string> challenges = Challenges(mashed);
  ASSERT_EQ(challenges.size(), 2u) << "a wrong answer brings fresh digits";
  EXPECT_EQ(Count(mashed, "OpenURL"), 0);

  std::string answer = toFirstKey;
  char at = '1';
  for (const char digit : challenges[0]) {
    answer += ArrowsBetween(at, digit) + "key enter\nwait 0.8\n";
    at = digit;
  }
  const std::string passed = Run(answer + "wait 1\n");
  EXPECT_EQ(Count(passed, std::string("OpenURL: ") + ATTRIBUTION_LINK), 1);
}

TEST_F(GateScenario, WithTheRemoteGateSwitchOffTheLinkOpensAtOnce) {
  testing_support::LoopbackHttpServer server({{"/config.json", {200, R"({"ParentalGate": false})"}}});
  const std::string log = Run(HOLD_ATTRIBUTION, {"--remote-config", server.Url("/config.json")});
  EXPECT_EQ(Count(log, "* RS:> ParentalGate == False"), 1);
  EXPECT_EQ(Count(log, std::string("OpenURL: ") + ATTRIBUTION_LINK), 1);
  EXPECT_TRUE(Challenges(log).empty());
}

TEST_F(GateScenario, DownloadOnADemoCardAsksTheGateAndTheBackKeyClosesTheGateOnly) {
  const std::string openInsects = "wait 1\ndrag 1000 400 200 400 0.3\nwait 1.5\ntap Insects\nwait 3\ntap buttonPurchase\nwait 1\n";
  const std::string asked = Run(openInsects + "key back\nwait 1\nscreenshot " + (dir.Path() / "after-back.png").string() +
                                "\nkey back\nwait 1.5\n");
  ASSERT_EQ(Challenges(asked).size(), 1u);
  EXPECT_EQ(Count(asked, "Send: OnButtonPurchaseClick"), 1);
  // The first press closed the gate and left the study screen open; the second one left it.
  EXPECT_EQ(Count(asked, "### FBA.LogScreen: MainMenu"), 2);
  EXPECT_LT(asked.find("* ParentalGate: digits"), asked.rfind("### FBA.LogScreen: MainMenu"));
  EXPECT_TRUE(fs::exists(dir.Path() / "after-back.png"));

  const std::string passed = Run(openInsects + "type " + Challenges(asked)[0] + "\nwait 1.5\n");
  EXPECT_EQ(Count(passed, "OpenURL: https://store.example.com/store/apps/details?id=com.quandrel.TavimoFull&referrer="), 1);
}

// The about screen's sibling-app blocks tapped one after another while its website link waits for
// the gate, before and after the window changes shape.
struct ShapeChange {
  const char* name;
  const char* size;
  const char* resizedTo;
};
using testing_support::PrintTo;

class GateOverAWindowThatChangesShape : public GateScenario, public ::testing::WithParamInterface<ShapeChange> {};

TEST_P(GateOverAWindowThatChangesShape, NoTapReachesTheScreenBeneathTheGate) {
  std::string taps;
  for (const char* block : {"Kirrun", "Solvey", "Brennic", "Fandrow", "Yoskel"})
    taps += std::string("tap adBlock") + block + "\nwait 0.3\n";
  const std::string log = Run("wait 1\ntap buttonWebsite\nwait 1\n" + taps + "resize " + GetParam().resizedTo +
                                  "\nwait 1\n" + taps,
                              {"--scene", "3", "--size", GetParam().size});
  EXPECT_EQ(Count(log, "cat:About Click == OnWebsiteClick"), 1);
  EXPECT_EQ(Count(log, "AdBlock_Click"), 0);
  EXPECT_EQ(Count(log, "* ParentalGate: open already"), 0);
  EXPECT_EQ(Count(log, "OpenURL"), 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, GateOverAWindowThatChangesShape,
                         ::testing::Values(ShapeChange{"WidenedFromATablet", "1024x768", "2340 1080"},
                                           ShapeChange{"WidenedFromAPhoneUpright", "800x1280", "3000 1000"},
                                           ShapeChange{"TurnedUpright", "2340x1080", "800 1280"}),
                         testing_support::CaseName());

}  // namespace
