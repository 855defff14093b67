#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "TavimoProcess.h"
#include "support/TestWorld.h"

using scenarios::Count;
using scenarios::ReadFile;
using scenarios::RunTavimo;
using scenarios::TavimoProcess;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

constexpr int CARDS_BEFORE_THE_TITLE_CARD = 18;  // of the home animals
constexpr int DEVELOPER_SWITCH_PRESSES = 10;

// Headless runs of the real binary through the exam, each scenario with a fresh data folder.
class ExamScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(TavimoProcess::Content(dir.Path()) / "Atlases"))
        << "these scenarios need the content tree (TAVIMO_CONTENT, or the build folder's)";
  }

  // Runs `script` (on `date` when given) and returns the log.
  std::string Run(const std::string& script, const std::string& date = {}) {
    const fs::path scriptPath = dir.Path() / ("script" + std::to_string(++_runs) + ".txt");
    std::ofstream(scriptPath) << script;
    const fs::path logPath = dir.Path() / ("log" + std::to_string(_runs) + ".txt");
    std::vector<std::string> args{"--headless", "--assets", TavimoProcess::Content(dir.Path()).string(), "--data-dir",
                                  (dir.Path() / "data").string(), "--system-language", "en_US.UTF-8", "--script",
                                  scriptPath.string(), "--log", logPath.string()};
    if (!date.empty()) args.insert(args.end(), {"--date", date});
    const auto result = RunTavimo(args, dir.Path());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return ReadFile(logPath);
  }
  std::string Prefs() { return RunTavimo({"prefs", "--data-dir", (dir.Path() / "data").string()}, dir.Path()).out; }

  TempDir dir;

 private:
  int _runs = 0;
};

// The home animals' exam from the question button, the developer's automatic answers switched on.
std::string OpenExam() {
  std::string s = "wait 0.5\ntap AnimalsHome\nwait 2\ntap buttonQuestion\nwait 1\ntap buttonExam\nwait 1.5\n";
  for (int i = 0; i < DEVELOPER_SWITCH_PRESSES; ++i) s += "tap debugAutoExamSwitch\n";
  return s;
}

// `answers` automatic answers a second apart, then a double tap that ends the exam after the
// question under way, and time for the stars, the balloons and the way back to the menu.
std::string AnswerAndFinish(int answers) {
  std::string s;
  for (int i = 0; i < answers; ++i) s += "tap autoExamButton\nwait 1\n";
  return s + "tap autoExamButton\nframes 3\ntap autoExamButton\nwait 25\n";
}

struct Result {
  int questions = -1, errors = -1, stars = -1;
};
Result Finished(const std::string& log) {
  std::smatch m;
  if (!std::regex_search(log, m, std::regex(R"(Exam finished: (\d+) questions, (\d+) with errors, (\d+) stars)"))) return {};
  return {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3])};
}

TEST_F(ExamScenario, FromTheTitleCardAWholeExamEndsOnTheMenuWhoseTileKeepsItsStarsAfterARestart) {
  Run("wait 0.5\n", "2026-03-01");  // the first day of use: no interstitials yet
  std::string s = "wait 0.5\ntap AnimalsHome\nwait 2\n";
  for (int i = 0; i < CARDS_BEFORE_THE_TITLE_CARD; ++i) s += "drag 1000 400 300 400 0.2\nwait 1.2\n";
  s += "wait 1\ntap buttonExam\nwait 1.5\n";
  for (int i = 0; i < DEVELOPER_SWITCH_PRESSES; ++i) s += "tap debugAutoExamSwitch\n";
  const std::string log = Run(s + AnswerAndFinish(24), "2026-03-02");

  EXPECT_EQ(Count(log, "### FBA.LogScreen: Exam"), 1);
  EXPECT_EQ(Count(log, "* AdMan Notify: ExamStarted"), 1);
  EXPECT_EQ(Count(log, "* AdMan Notify: ExamFinished"), 1);
  const Result result = Finished(log);
  EXPECT_GE(result.questions, 6);
  EXPECT_EQ(result.errors, 0);
  EXPECT_EQ(result.stars, 3);
  EXPECT_GE(Count(log, "* Screen.sleepTimeout = SleepTimeout.NeverSleep"), result.questions);
  // Back on the menu: the tile shows the result and the interstitial that the exam made due.
  EXPECT_EQ(Count(log, "* MainScreenInit.Start()"), 2);
  EXPECT_EQ(Count(log, "* LittleStars AnimalsHome: 3"), 1);
  EXPECT_EQ(Count(log, "* AdMan -> ShowInterstitial"), 1);
  EXPECT_NE(Prefs().find("stars:AnimalsHome-EN\tint\t3"), std::string::npos);

  const std::string restart = Run("wait 0.5\n", "2026-03-02");
  EXPECT_EQ(Count(restart, "* LittleStars AnimalsHome: 3"), 1);
}

TEST_F(ExamScenario, WrongAnswersShowTheErrorSignAndCostAStar) {
  // Four questions in which every card is tapped in turn, the last first: each counts as an
  // error unless that card is the right one (the run is seeded, so the outcome repeats).
  std::string s = OpenExam();
  for (int question = 0; question < 4; ++question)
    s += "wait 0.3\ntap examCard3\nwait 0.6\ntap examCard2\nwait 0.6\ntap examCard1\nwait 0.6\ntap examCard0\nwait 6\n";
  const std::string log = Run(s + AnswerAndFinish(0));
  const Result result = Finished(log);
  ASSERT_GE(result.errors, 2) << "the run must have two questions with wrong taps";
  EXPECT_GE(Count(log, "Wrong answer: "), result.errors);
  EXPECT_LT(result.stars, 3);
  EXPECT_NE(Prefs().find("stars:AnimalsHome-EN\tint\t" + std::to_string(result.stars)), std::string::npos);
}

TEST_F(ExamScenario, TheBackButtonLeavesAtATapAndWithTheLongTapSettingOnlyAfterAHold) {
  const std::string tap = Run(OpenExam() + "tap buttonBack\nwait 1.5\n");
  EXPECT_EQ(Count(tap, "Send: OnBackLongClick"), 1);
  EXPECT_EQ(Count(tap, "* MainScreenInit.Start()"), 2);

  Run(std::string("wait 0.5\n") + scenarios::OPEN_THE_SETTINGS_FIRST_TIME + "tap switchLongTapExamExit\nwait 0.5\n");
  EXPECT_NE(Prefs().find("LongTapExamExit\tint\t1"), std::string::npos);
  const std::string hold = Run(OpenExam() + "tap buttonBack\nwait 2\nhold buttonBack 3.5\nwait 1.5\n");
  EXPECT_EQ(Count(hold, "Send: OnBackClick"), 1);  // the tap shows the hint and stays
  EXPECT_EQ(Count(hold, "Send: OnBackLongClick"), 1);
  EXPECT_EQ(Count(hold, "* MainScreenInit.Start()"), 2);
}

TEST_F(ExamScenario, TheBackKeyFollowsTheBackButtonsRule) {
  const std::string press = Run(OpenExam() + "key back\nwait 1.5\n");
  EXPECT_EQ(Count(press, "Send: OnBackLongClick"), 1);
  EXPECT_EQ(Count(press, "* MainScreenInit.Start()"), 2);

  Run(std::string("wait 0.5\n") + scenarios::OPEN_THE_SETTINGS_FIRST_TIME + "tap switchLongTapExamExit\nwait 0.5\n");
  // A toddler's quick presses show the hint and stay; a grown-up's held key leaves.
  const std::string presses = Run(OpenExam() + "key back\nwait 0.3\nkey back\nwait 2\n");
  EXPECT_GE(Count(presses, "Send: OnBackClick"), 1);
  EXPECT_EQ(Count(presses, "Send: OnBackLongClick"), 0);
  EXPECT_EQ(Count(presses, "* MainScreenInit.Start()"), 1);
  const std::string held = Run(OpenExam() + "key back 3.5\nwait 1.5\n");
  EXPECT_EQ(Count(held, "Send: OnBackLongClick"), 1);
  EXPECT_EQ(Count(held, "* MainScreenInit.Start()"), 2);
}

}  // namespace
