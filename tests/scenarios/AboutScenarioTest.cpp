#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "TavimoProcess.h"
#include "support/RemoteCache.h"
#include "support/TestWorld.h"

using scenarios::Count;
using scenarios::ReadFile;
using scenarios::RunTavimo;
using scenarios::TavimoProcess;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

// Days of use of the real binary on one data folder, each run on the date given.
class AboutScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(TavimoProcess::Content(dir.Path()) / "AdIcons")) << "needs the content tree";
  }
  // `exitCode` 3: the script named an object that was not there.
  std::string Run(const std::string& script, const std::string& date, int exitCode = 0) {
    const fs::path scriptPath = dir.Path() / ("script-" + date + ".txt");
    std::ofstream(scriptPath) << script;
    const fs::path logPath = dir.Path() / ("log-" + date + ".txt");
    std::vector<std::string> args{"--headless", "--assets", TavimoProcess::Content(dir.Path()).string(), "--data-dir",
                                  DataDir(), "--date", date, "--system-language", "en", "--script",
                                  scriptPath.string(), "--log", logPath.string()};
    args.insert(args.end(), remoteConfig.begin(), remoteConfig.end());
    const auto result = RunTavimo(args, dir.Path());
    EXPECT_EQ(result.exitCode, exitCode) << result.err;
    return ReadFile(logPath);
  }
  // Server values as the last fetch left them.
  void SetRemote(const std::map<std::string, std::string>& values) {
    testing_support::WriteRemoteCache(fs::path(DataDir()) / "remote_config.json", values);
    remoteConfig = {"--remote-config", testing_support::REMOTE_CONFIG_URL};  // the address they came from
  }
  std::string Prefs() { return RunTavimo({"prefs", "--data-dir", DataDir()}, dir.Path()).out; }
  std::string DataDir() const { return (dir.Path() / "data").string(); }

  TempDir dir;
  std::vector<std::string> remoteConfig;
};

// On the menu a long press opens the about screen; there the like question comes on its day and
// "yes" brings in the rate button.
const std::string RATE_FROM_THE_MENU =
    "wait 1.5\nhold buttonAbout 2.5\nwait 2\ntap buttonYes\nwait 0.5\ntap buttonRate\nwait 1\n";

TEST_F(AboutScenario, TheRateLinkOnTheThirdDayOpensOncePassedTheGateAndTheDialogCloses) {
  Run("wait 1\n", "2026-03-01");
  Run("wait 1\n", "2026-03-02");
  // The same run twice from the same state draws the same digits: the first run shows them.
  fs::copy(DataDir(), dir.Path() / "day3", fs::copy_options::recursive);
  const std::string asked = Run(RATE_FROM_THE_MENU, "2026-03-03");
  EXPECT_EQ(Count(asked, "### FBA.LogScreen: About"), 1);
  EXPECT_EQ(Count(asked, "### FBA.LogEvent: cat:About Click == OnRateClick"), 1);
  const std::string digitsLine = "* ParentalGate: digits ";
  const size_t at = asked.find(digitsLine);
  ASSERT_NE(at, std::string::npos) << "the gate did not open";
  const std::string digits = asked.substr(at + digitsLine.size(), asked.find('\n', at) - at - digitsLine.size());
  EXPECT_EQ(Count(asked, "OpenURL:"), 0);  // not without the gate
  EXPECT_EQ(Prefs().find("IsReviewLinkVisited"), std::string::npos);

  fs::remove_all(DataDir());
  fs::rename(dir.Path() / "day3", DataDir());
  std::string script = RATE_FROM_THE_MENU;
  for (const char digit : digits) script += std::string("tap digit") + digit + "\nwait 0.2\n";
  const std::string passed = Run(script + "wait 1.5\n", "2026-03-03");
  EXPECT_EQ(Count(passed, "OpenURL: https://store.example.com/store/apps/details?id=com.quandrel.Tavimo"), 1);
  EXPECT_EQ(Count(passed, "### FBA.LogScreen: MainMenu"), 2);  // the dialog closed
  const std::string prefs = Prefs();
  EXPECT_NE(prefs.find("IsReviewLinkVisited\tint\t1"), std::string::npos) << prefs;
  EXPECT_NE(prefs.find("IsAskedForRating\tint\t1"), std::string::npos) << prefs;
  EXPECT_NE(prefs.find("UserDislikeTheApp\tint\t0"), std::string::npos) << prefs;
  EXPECT_NE(prefs.find("RateSignShownCount\tint\t1"), std::string::npos) << prefs;  // seen on the menu
}

TEST_F(AboutScenario, WithTheGateSwitchedOffTheRateLinkOpensAtOnce) {
  SetRemote({{"ParentalGate", "false"}, {"DoYouLikeThisGameRundays", "0"}});
  const std::string open = Run("wait 1.5\nhold buttonAbout 2.5\nwait 1.5\ntap buttonRate\nwait 1\n", "2026-03-01");
  EXPECT_EQ(Count(open, "OpenURL: https://store.example.com/store/apps/details?id=com.quandrel.Tavimo"), 1);
  EXPECT_EQ(Count(open, "### FBA.LogScreen: MainMenu"), 2);  // the dialog closed
  EXPECT_NE(Prefs().find("IsReviewLinkVisited\tint\t1"), std::string::npos);
}

TEST_F(AboutScenario, EveryVisitOfTheMenuFromTheSecondDayEndsTheRowWithTheNextSiblingsPromotion) {
  const std::string toTheEnd = "drag 1100 400 100 400 0.3\nwait 1\ndrag 1100 400 100 400 0.3\nwait 1.5\n";
  Run("wait 1.5\n" + toTheEnd + "tap zzAd_0\n", "2026-03-01", 3);  // none on the first day
  const std::string secondDay =
      Run("wait 1.5\n" + toTheEnd + "tap zzAd_0\nwait 2\nkey back\nwait 2\n" + toTheEnd + "tap zzAd_1\nwait 2\n",
          "2026-03-02");
  EXPECT_EQ(Count(secondDay, "LoadCards(zKirrun)"), 1);
  EXPECT_EQ(Count(secondDay, "LoadCards(zSolvey)"), 1);
}

}  // namespace
