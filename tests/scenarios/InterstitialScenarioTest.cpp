/*
 * Plays the real program headless over two calendar days and reads its log to see when an
 * advertisement appears over the menu and how it goes away. The runs of one test share a data
 * folder, so the second day depends on what the first one left there and the dates must come in
 * that order. The scripts are built as text by PlayCardsAndGoBack, with the taps or keys under
 * test added at the end.
 */
#include <gtest/gtest.h>

#include <fstream>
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

// The free edition on its second day of use: twelve cards played in the study screen make an
// interstitial due, and it shows over the main menu when the child goes back there.
class InterstitialScenario : public ::testing::Test {
 protected:
  // The date names the script and the log, so the two days of a test keep separate files while the
  // data folder stays the same. A second call with the same date would overwrite the first pair.
  std::string Run(const std::string& script, const std::string& date, const std::string& screenshot = {}) {
    const fs::path scriptPath = dir.Path() / ("script-" + date + ".txt");
    std::ofstream(scriptPath) << script;
    const fs::path logPath = dir.Path() / ("log-" + date + ".txt");
    std::vector<std::string> args{"--headless", "--assets", TavimoProcess::Content(dir.Path()).string(), "--data-dir",
                                  (dir.Path() / "data").string(), "--date", date, "--script", scriptPath.string(),
                                  "--log", logPath.string()};
    if (!screenshot.empty()) args.insert(args.end(), {"--screenshot", screenshot});
    const auto result = RunTavimo(args, dir.Path());
    // Not an ASSERT: a fatal assertion returns void and cannot stand in a function that returns a
    // string.
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return ReadFile(logPath);
  }
  TempDir dir;
};

std::string PlayCardsAndGoBack(int swipes) {
  std::string s = "wait 1\ntap AnimalsHome\nwait 3\n";
  for (int i = 0; i < swipes; ++i) s += "drag 1000 400 300 400 0.2\nwait 3\n";
  return s + "key back\nwait 3\n";
}

TEST_F(InterstitialScenario, TwelveCardsOnTheSecondDayShowAHouseInterstitialBackOnTheMenu) {
  ASSERT_TRUE(fs::exists(TavimoProcess::Content(dir.Path()) / "AdIcons")) << "needs the content tree";
  // Thirteen swipes leave one to spare over the twelve cards needed. Both days play the same
  // script, so only the date and the kept data can make the difference.
  const std::string firstDay = Run(PlayCardsAndGoBack(13), "2026-03-01");
  EXPECT_EQ(Count(firstDay, "* AdMan.InitMyAdManager(): Ads Disabled:  2 / 1"), 1);
  EXPECT_EQ(Count(firstDay, "* AdMan -> ShowInterstitial"), 0);

  const fs::path picture = dir.Path() / "interstitial.png";
  const std::string secondDay = Run(PlayCardsAndGoBack(13), "2026-03-02", picture.string());
  EXPECT_EQ(Count(secondDay, "* AdMan.InitMyAdManager(), day 2 of 2"), 1);
  EXPECT_GE(Count(secondDay, "* AdMan Notify: PlayStudyCard"), 12);
  EXPECT_GE(Count(secondDay, "* Adman.ScheduleInterstitial()"), 1);
  EXPECT_EQ(Count(secondDay, "* AdMan -> ShowInterstitial"), 1);
  EXPECT_EQ(Count(secondDay, "* AdMan Notify: InsterstitialOpened"), 1);
  EXPECT_TRUE(fs::exists(picture));
}

TEST_F(InterstitialScenario, ATapOnTheAdvertisementTakesItAwayAndAsksTheParentalGate) {
  ASSERT_TRUE(fs::exists(TavimoProcess::Content(dir.Path()) / "AdIcons")) << "needs the content tree";
  // Only the data this run leaves matters: without it, the next date would itself be the first day
  // of use.
  Run(PlayCardsAndGoBack(13), "2026-03-01");
  const std::string log = Run(PlayCardsAndGoBack(13) + "tap 640 380\nwait 1\n", "2026-03-02");
  ASSERT_EQ(Count(log, "* AdMan Notify: InsterstitialOpened"), 1);
  EXPECT_EQ(Count(log, "* HouseAds: followed the advertisement of "), 1);
  EXPECT_EQ(Count(log, "* AdMan Notify: InsterstitialClosed"), 1);
  EXPECT_EQ(Count(log, "* ParentalGate: digits "), 1);
  EXPECT_EQ(Count(log, "OpenURL"), 0);
}

TEST_F(InterstitialScenario, TheBackKeyGoesToTheAdvertisementOverTheMenuAndClosesItOnceItMay) {
  ASSERT_TRUE(fs::exists(TavimoProcess::Content(dir.Path()) / "AdIcons")) << "needs the content tree";
  Run(PlayCardsAndGoBack(13), "2026-03-01");
  // Back to the menu, where it shows; two quick presses while it may not close yet, then one
  // once its close control is there.
  std::string script = PlayCardsAndGoBack(13);
  // Cuts off the closing "wait 3" and leaves "key back" as the last line, so the waits below count
  // from the return to the menu: 0.5, 0.2, then 4 seconds.
  script.erase(script.rfind("wait"));
  const std::string log = Run(script + "wait 0.5\nkey back\nwait 0.2\nkey back\nwait 4\nkey back\nwait 1\n", "2026-03-02");
  ASSERT_EQ(Count(log, "* AdMan Notify: InsterstitialOpened"), 1);
  EXPECT_EQ(Count(log, "* Application.Quit()"), 0);
  EXPECT_EQ(Count(log, "* Key down: Escape (27)"), 0);  // the menu beneath heard none of them
  EXPECT_EQ(Count(log, "* AdMan Notify: InsterstitialClosed"), 1);
  EXPECT_LT(log.find("* AdMan Notify: InsterstitialOpened"), log.find("* AdMan Notify: InsterstitialClosed"));
}

}  // namespace
