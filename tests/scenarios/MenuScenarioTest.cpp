/*
 * Drives the tavimo program through whole visits to the main menu, the cards and the settings, and
 * judges each by what it leaves behind: the log, the stored preferences and the exit code. A test
 * composes a script of taps, drags, keys and waits, the fixture plays it headless in a new
 * process, and the log that comes back is searched by count or by regular expression. Runs inside
 * one test share a data folder, so what one run stores the next one starts with, which is how
 * restarts are tested. The order of runs within a test therefore matters.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "TavimoProcess.h"
#include "support/TestWorld.h"

using scenarios::Count;
using scenarios::ReadFile;
using scenarios::RunTavimo;
using scenarios::TavimoProcess;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

constexpr int CARDS_IN_ANIMALS_HOME = 19;  // 18 animals and the title card
// Upper bound for every "Study cards loaded" number in the log. It lies well below the 19 cards of
// the set, so keeping each visited card loaded would break it.
constexpr int MAX_LOADED_CARDS = 5;
// Between the first two tiles of the main menu on a 1280 x 720 screen.
constexpr const char* GAP_BETWEEN_FIRST_TILES_PX = "420 400";

// Headless runs of the real binary over the content tree, each with a fresh data folder.
class MenuScenario : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running. Content() falls back to an empty folder
  // when there is no content tree, so the missing Atlases is what shows that case.
  void SetUp() override {
    ASSERT_TRUE(fs::exists(TavimoProcess::Content(dir.Path()) / "Atlases"))
        << "these scenarios need the content tree (TAVIMO_CONTENT, or the build folder's)";
  }

  // Runs `script` and returns the log.
  std::string Run(const std::string& script, const std::string& systemLanguage = "en_US.UTF-8") {
    // The counter is raised here and reused for the log's name, so the first run uses script1.txt
    // and log1.txt and the second script2.txt and log2.txt. No run can pick up the log of an
    // earlier one.
    const fs::path scriptPath = dir.Path() / ("script" + std::to_string(++_runs) + ".txt");
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before the program starts.
    std::ofstream(scriptPath) << script;
    const fs::path logPath = dir.Path() / ("log" + std::to_string(_runs) + ".txt");
    const auto result = RunTavimo({"--headless", "--assets", TavimoProcess::Content(dir.Path()).string(), "--data-dir",
                                   DataDir(), "--system-language", systemLanguage, "--script", scriptPath.string(),
                                   "--log", logPath.string()},
                                  dir.Path());
    // ASSERT cannot be used in a function that returns a value. A bad exit code is recorded and
    // the log is still returned, so the caller's checks show their results too.
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return ReadFile(logPath);
  }
  // Asks the program itself for its preferences, in a second process over the same data folder
  // once the scripted run has ended. The tests look for name, type and value with tabs between
  // them.
  std::string Prefs() { return RunTavimo({"prefs", "--data-dir", DataDir()}, dir.Path()).out; }
  std::string DataDir() const { return (dir.Path() / "data").string(); }

  TempDir dir;

 private:
  int _runs = 0;
};

// Moves the menu a little, opens the home animals, swipes `swipes` times and comes back.
std::string StudyRoundTrip(int swipes, const std::string& back) {
  // The short drag comes before the tap so that the menu is left at a position other than its
  // start. ExpectBackOnTheMenuWhereItWas relies on that.
  std::string s = "wait 0.5\ndrag 700 400 640 400 0.3\nwait 1.5\ntap AnimalsHome\nwait 2\n";
  // Each swipe runs leftwards from 1000 to 300 and moves on by one card, so two swipes lead from
  // the first card to the third.
  for (int i = 0; i < swipes; ++i) s += "drag 1000 400 300 400 0.2\nwait 1.2\n";
  // `back` is script text, so the caller picks the back key, the back button, or a plain wait that
  // stays on the card.
  return s + back + "\nwait 1.5\n";
}

// Returns the first capture group of each match in log order, so a pattern needs a pair of
// parentheses around the wanted part. The iterator only points at the pattern; a regex made in the
// call lives long enough because the results are copied out as strings.
std::vector<std::string> Matches(const std::string& log, const std::regex& pattern) {
  std::vector<std::string> out;
  for (std::sregex_iterator it(log.begin(), log.end(), pattern), end; it != end; ++it) out.push_back((*it)[1].str());
  return out;
}


// Checks a single trip away from the menu and back. The menu must have started twice, at launch
// and on return, while its ad notice is logged once, so coming back must not repeat it.
void ExpectBackOnTheMenuWhereItWas(const std::string& log) {
  const auto stored = Matches(log, std::regex(R"(\* Store camera position: (\S+))"));
  const auto restored = Matches(log, std::regex(R"(\* Restore camera position: (\S+))"));
  // Fatal, because element 0 is read below. A failure leaves only this helper; the calling test
  // goes on.
  ASSERT_EQ(stored.size(), 1u);
  ASSERT_EQ(restored.size(), 1u);
  EXPECT_EQ(restored[0], stored[0]);
  // At 0 the comparison above would also pass for a menu that simply starts from its beginning
  // again.
  EXPECT_NE(stored[0], "0");
  EXPECT_EQ(Count(log, "* MainScreenInit.Start()"), 2);
  EXPECT_EQ(Count(log, "* AdMan Notify: MainMenu"), 1);
}

TEST_F(MenuScenario, AChildOpensTheHomeAnimalsSwipesThroughEveryCardAndComesBackWithTheBackKey) {
  // From the first card eighteen swipes reach the nineteenth, so this leaves one to spare.
  const std::string log = Run(StudyRoundTrip(CARDS_IN_ANIMALS_HOME, "key back"));
  EXPECT_EQ(Count(log, "LoadCards(AnimalsHome)"), 1);
  EXPECT_EQ(Count(log, "### FBA.LogScreen: MainMenu"), 2);
  EXPECT_EQ(Count(log, "### FBA.LogScreen: Study"), 1);
  // A set, since a card may be loaded more than once on the way; what must reach 19 is the number
  // of different cards.
  std::set<std::string> cardsLoaded;
  for (const auto& number : Matches(log, std::regex(R"(Loading Card: (\d+) )"))) cardsLoaded.insert(number);
  EXPECT_EQ(static_cast<int>(cardsLoaded.size()), CARDS_IN_ANIMALS_HOME);
  EXPECT_GE(Count(log, "<< _PlayNameSoundAndAnimation STOP"), 1);
  const auto loaded = Matches(log, std::regex(R"(Study cards loaded: (\d+))"));
  // Without this an empty list would let the loop below pass unnoticed.
  ASSERT_FALSE(loaded.empty());
  for (const auto& n : loaded) EXPECT_LE(std::stoi(n), MAX_LOADED_CARDS);
  ExpectBackOnTheMenuWhereItWas(log);
}

TEST_F(MenuScenario, ADragBegunInTheGapBetweenTwoTilesMovesTheRowLikeADragOnATile) {
  // Opens a set after the drag so that the menu's position is written to the log, and reads it
  // from there as text. `drag` must bring its own line break; an empty text gives the run without
  // a drag.
  const auto storedPosition = [&](const std::string& drag) {
    const auto stored = Matches(Run("wait 0.5\n" + drag + "wait 1.5\ntap AnimalsForest\nwait 1\n"),
                                std::regex(R"(\* Store camera position: (\S+))"));
    return stored.size() == 1 ? stored[0] : "none";
  };
  // The row's position with no drag, as the baseline. Both drags below go 300 px to the left in
  // 0.5 s (420 to 120 and 620 to 320), so they differ in where they begin and not in how far they
  // go.
  const std::string still = storedPosition("");
  EXPECT_NE(storedPosition(std::string("drag ") + GAP_BETWEEN_FIRST_TILES_PX + " 120 400 0.5\n"), still);
  EXPECT_NE(storedPosition("drag 620 400 320 400 0.5\n"), still);  // on the second tile
}

TEST_F(MenuScenario, FromARussianDeviceTheMenuAndCardsSpeakRussianAndTheBackButtonReturns) {
  // Nothing has been chosen in this new data folder, so the language can only come from the
  // device. The preferences checked at the end show that it is stored as well.
  const std::string log = Run(StudyRoundTrip(2, "tap buttonBack"), "ru_RU.UTF-8");
  EXPECT_NE(log.find("UpdateCardSetInfo(AnimalsHome): Домашние животные"), std::string::npos);
  EXPECT_EQ(Count(log, "LoadCards(AnimalsHome)"), 1);
  // The first card and one more for each of the two swipes.
  EXPECT_GE(Count(log, "Loading Card: "), 3);
  ExpectBackOnTheMenuWhereItWas(log);
  EXPECT_NE(Prefs().find("Language\tstring\tRU"), std::string::npos);
}

TEST_F(MenuScenario, ASettingAndTheLanguageChangedInTheSettingsAreStoredAndAppliedAfterARestart) {
  // Records the order of the cards under the default settings, to compare with the order after the
  // restart.
  const std::string before = Run("wait 0.5\ntap AnimalsHome\nwait 1\n");
  const auto firstOrder = Matches(before, std::regex(R"(Create:\d+ (\S+))"));
  ASSERT_EQ(static_cast<int>(firstOrder.size()), CARDS_IN_ANIMALS_HOME);

  // The lock offer has to be closed first: while it is up, taps do not reach the switches and
  // flags beneath it.
  const std::string settings = Run(std::string("wait 0.5\n") + scenarios::OPEN_THE_SETTINGS_FIRST_TIME +
                                   "tap switchRandomCardOrder\nwait 0.3\ntap languageDE\nwait 0.3\ntap buttonBack\nwait 1\n");
  // The German name appears in the same run, so the language takes effect without a restart.
  EXPECT_NE(settings.find("UpdateCardSetInfo(AnimalsHome): Haustiere"), std::string::npos);
  const std::string prefs = Prefs();
  EXPECT_NE(prefs.find("RandomCardOrder\tint\t1"), std::string::npos) << prefs;
  EXPECT_NE(prefs.find("Language\tstring\tDE"), std::string::npos) << prefs;

  const std::string after = Run("wait 0.5\ntap AnimalsHome\nwait 1\n");
  EXPECT_NE(after.find("UpdateCardSetInfo(AnimalsHome): Haustiere"), std::string::npos);
  // The English name must not be logged at any point of this run, so the stored language has to be
  // in force before the tile is first named.
  EXPECT_EQ(after.find("UpdateCardSetInfo(AnimalsHome): Home animals"), std::string::npos);
  const auto secondOrder = Matches(after, std::regex(R"(Create:\d+ (\S+))"));
  // Equal sizes are required first, so that a missing card cannot pass for a changed order.
  ASSERT_EQ(secondOrder.size(), firstOrder.size());
  EXPECT_NE(secondOrder, firstOrder);  // shuffled
}

// On a phone held upright a parent reaches every switch and both outer flags (a tap by name
// fails on what is off the screen).
TEST_F(MenuScenario, OnAPhoneHeldUprightEverySettingCanBeChanged) {
  // The screen is made narrow before the settings open. Run's log is not needed: a tap that misses
  // its target fails the script, and Run checks the exit code.
  Run(std::string("wait 0.5\nresize 1080 2340\nwait 0.5\n") + scenarios::OPEN_THE_SETTINGS_FIRST_TIME +
      "tap switchCapitalLetters\nwait 0.3\n"
      "tap switchLongTapExamExit\nwait 0.3\ntap switchRandomCardOrder\nwait 0.3\ntap switchLongTapToChangeLanguage\n"
      "wait 0.3\ntap languagePL\nwait 0.3\ntap languageEN\nwait 0.3\ntap languagePL\nwait 0.3\n");
  const std::string prefs = Prefs();
  // CapitalLetters ends at 0 and the other switches at 1, because one tap turns the first off and
  // the others on. The flags are tapped PL, EN, PL, so the last tap decides the language.
  for (const char* stored : {"CapitalLetters\tint\t0", "LongTapExamExit\tint\t1", "RandomCardOrder\tint\t1",
                             "LongTapToChangeLanguage\tint\t1", "Language\tstring\tPL"})
    EXPECT_NE(prefs.find(stored), std::string::npos) << stored << " in\n" << prefs;
}

TEST_F(MenuScenario, WithTheSettingsLockedATapOnTheFlagOnlyHintsAndAThreeSecondHoldOpensThem) {
  // Only prepares the lock; the runs below start with it already stored.
  Run(std::string("wait 0.5\n") + scenarios::OPEN_THE_SETTINGS_FIRST_TIME + "tap switchLongTapToChangeLanguage\nwait 0.3\n");
  const std::string prefs = Prefs();
  EXPECT_NE(prefs.find("LongTapToChangeLanguage\tint\t1"), std::string::npos) << prefs;

  const std::string tapped = Run("wait 0.5\ntap buttonLanguage\nwait 2.5\n");
  EXPECT_EQ(Count(tapped, "SetLongTapToChangeLanguage(True)"), 1);
  EXPECT_EQ(Count(tapped, "### FBA.LogScreen: Settings"), 0);
  // Tap and hold go in separate runs with a log each, so the settings screen counted here can only
  // come from the hold.
  const std::string held = Run("wait 0.5\nhold buttonLanguage 3\nwait 1\n");
  EXPECT_EQ(Count(held, "### FBA.LogScreen: Settings"), 1);
}

// The first visit of the settings offers the lock; a child's taps answer nothing and reach
// nothing beneath, a grown-up's hold answers, and the offer does not come again.
TEST_F(MenuScenario, TheSettingsOfferTheLockUntilAGrownUpAnswersWithAHold) {
  // Opens the settings without closing the offer, then taps both of its buttons and a switch and a
  // flag beneath it.
  const std::string taps = Run("wait 0.5\ntap buttonLanguage\nwait 1\ntap buttonLock\nwait 0.3\ntap buttonNotNow\n"
                               "wait 0.3\ntap switchRandomCardOrder\nwait 0.3\ntap languagePL\nwait 0.3\n");
  EXPECT_EQ(Count(taps, "* Settings lock offered"), 1);
  EXPECT_EQ(Count(taps, "* Settings lock offer: "), 0);
  std::string prefs = Prefs();
  // A preference that was never set is missing from the list, so the names themselves must be
  // absent. "SettingsLockOffer" is the beginning of "SettingsLockOfferAnswered" and so matches
  // that entry whatever its value.
  for (const char* untouched : {"RandomCardOrder", "Language\tstring\tPL", "LongTapToChangeLanguage", "SettingsLockOffer"})
    EXPECT_EQ(prefs.find(untouched), std::string::npos) << untouched << " in\n" << prefs;

  // Closed with the back key it is not answered: the next visit offers it again.
  const std::string held = Run("wait 0.5\ntap buttonLanguage\nwait 1\nhold buttonLock 2.5\nwait 1\n");
  EXPECT_EQ(Count(held, "* Settings lock offered"), 1);
  // Holding the lock button does two things, both checked in the preferences below: it turns the
  // lock on and marks the offer as answered.
  EXPECT_EQ(Count(held, "* Settings lock offer: locked"), 1);
  prefs = Prefs();
  EXPECT_NE(prefs.find("LongTapToChangeLanguage\tint\t1"), std::string::npos) << prefs;
  EXPECT_NE(prefs.find("SettingsLockOfferAnswered\tint\t1"), std::string::npos) << prefs;

  // The lock is on by now and a tap would no longer open the settings, hence the hold of three
  // seconds.
  const std::string later = Run("wait 0.5\nhold buttonLanguage 3\nwait 1\n");
  EXPECT_EQ(Count(later, "### FBA.LogScreen: Settings"), 1);
  EXPECT_EQ(Count(later, "* Settings lock offered"), 0);
}

TEST_F(MenuScenario, ASettingsLockOfferAnsweredNotNowLeavesTheLockOffAndDoesNotComeAgain) {
  const std::string answered = Run("wait 0.5\ntap buttonLanguage\nwait 1\nhold buttonNotNow 2.5\nwait 1\n");
  EXPECT_EQ(Count(answered, "* Settings lock offer: not now"), 1);
  // A plain tap opens the settings because the lock stayed off, and the switch can be reached
  // because no offer covers it. The stored RandomCardOrder below confirms both.
  const std::string again = Run("wait 0.5\ntap buttonLanguage\nwait 1\ntap switchRandomCardOrder\nwait 0.3\n");
  EXPECT_EQ(Count(again, "* Settings lock offered"), 0);
  const std::string prefs = Prefs();
  EXPECT_NE(prefs.find("RandomCardOrder\tint\t1"), std::string::npos) << prefs;
  EXPECT_EQ(prefs.find("LongTapToChangeLanguage"), std::string::npos) << prefs;  // its default, off
}

TEST_F(MenuScenario, WithTheSettingsLockedBackPressedTwiceStaysAndOnlyAHeldBackKeyLeaves) {
  // The baseline without the lock: two back presses 0.2 s apart quit the program.
  EXPECT_EQ(Count(Run("wait 0.5\nkey back\nwait 0.2\nkey back\nwait 1\n"), "* Application.Quit()"), 1);
  Run(std::string("wait 0.5\n") + scenarios::OPEN_THE_SETTINGS_FIRST_TIME + "tap switchLongTapToChangeLanguage\nwait 0.3\n");
  // The same script as in the first run, so only the stored lock can explain the different count.
  EXPECT_EQ(Count(Run("wait 0.5\nkey back\nwait 0.2\nkey back\nwait 1\n"), "* Application.Quit()"), 0);
  EXPECT_EQ(Count(Run("wait 0.5\nkey back 3.2\nwait 1\n"), "* Application.Quit()"), 1);
}

TEST_F(MenuScenario, OnlyTheSetsThatTheFreeEditionPreviewsWearTheFullVersionBadge) {
  const struct {
    const char* set;
    bool badge;
  } cases[] = {{"AnimalsHome", false}, {"AnimalsForest", false}, {"AnimalsWorld", false},
               {"Birds", true},        {"Insects", true},        {"Underwater", true}};
  // One script file, rewritten for each set before the program reads it.
  const fs::path script = dir.Path() / "badge.txt";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    // The path names the lock inside the badge of one tile, so the step can only succeed where
    // that tile has a badge.
    std::ofstream(script) << "wait 0.3\nmove " << c.set << "/badgeFullVersion/Lock\n";
    // Wide enough for the whole row: every tile is on screen.
    const auto result = RunTavimo({"--headless", "--assets", TavimoProcess::Content(dir.Path()).string(), "--data-dir",
                                   DataDir(), "--size", "4000x1080", "--script", script.string()},
                                  dir.Path());
    // Where there is no badge the script step fails and the program ends with 3, so the fixture's
    // Run, which expects 0, cannot be used. Any other code, such as -1 for a process ended by a
    // signal, fails either kind of case.
    EXPECT_EQ(result.exitCode, c.badge ? 0 : 3) << result.err;
  }
}

TEST_F(MenuScenario, FullscreenChosenWithF11IsTakenUpByTheNextRun) {
  const std::string first = Run("wait 0.3\nkey f11\nwait 0.3\n");
  EXPECT_EQ(Count(first, "* Fullscreen: on"), 1);
  EXPECT_NE(Prefs().find("Fullscreen\tint\t1"), std::string::npos);

  const std::string second = Run("wait 0.3\nkey f11\nwait 0.3\n");
  // A missing "on" line gives npos, the largest value, and fails the comparison. That F11 really
  // left fullscreen is confirmed by the stored 0 below.
  EXPECT_LT(second.find("* Fullscreen: on"), second.find("* Fullscreen: off"));  // restored, then left
  EXPECT_NE(Prefs().find("Fullscreen\tint\t0"), std::string::npos);
}

}  // namespace

TEST_F(MenuScenario, WatchAllCardsFromTheThirdCardPlaysTheSetThreeTimesFromTheFourthAndReturnsToTheMenu) {
  // Two swipes lead to the horse. A wait stands in for the way back, so the script goes on from
  // the card.
  const std::string toThirdCard = StudyRoundTrip(2, "wait 1.5");
  // The confirm button is tapped while the third card still speaks; a tap on the first card of the
  // show while it speaks cuts it short.
  const std::string log =
      Run(toThirdCard + "tap buttonSlideShowSmall\nwait 0.3\ntap buttonSlideShowConfirm\nwait 2.6\ntap 640 360\nwait 400\n");
  EXPECT_EQ(Count(log, "Scene 5 is not registered"), 0);
  EXPECT_EQ(Count(log, "SlideShow(AnimalsHome) opens on horse"), 1);

  // The animals in the order of the set. The title card is left out, as the show does not play it.
  const std::vector<std::string> home = {"dog", "cat", "horse", "cow", "goat", "pig", "rabbit", "sheep", "donkey",
                                         "chicken", "rooster", "camel", "guineapig", "hamster", "turkey", "lama",
                                         "goose", "duck"};
  // The index runs from 3 to 20 and wraps at 18: cow (3) to duck (17), then dog, cat and horse
  // (18, 19 and 20 become 0, 1 and 2). Three passes make 54 entries, and since the whole list is
  // compared, a skipped or repeated card fails.
  std::vector<std::string> expected;
  for (int pass = 0; pass < 3; ++pass)
    for (size_t i = 3; i < 3 + home.size(); ++i) expected.push_back(home[i % home.size()]);
  EXPECT_EQ(Matches(log, std::regex(R"(SlideShow: (\S+))")), expected);

  // The tap arrives while the cow speaks: the goat follows at once, not after the pause.
  const auto tap = Matches(log, std::regex(R"(\[ *([\d.]+)\] Send: OnCardClicked)"));
  // The goat comes up once in each pass, so there are several matches; only the first one follows
  // the tap.
  const auto goat = Matches(log, std::regex(R"(\[ *([\d.]+)\] SlideShow: goat)"));
  ASSERT_EQ(tap.size(), 1u);
  ASSERT_FALSE(goat.empty());
  EXPECT_LT(std::stod(goat[0]) - std::stod(tap[0]), 0.1);

  EXPECT_EQ(Count(log, "* AdMan Notify: MainMenu"), 1);
  EXPECT_EQ(Count(log, "* MainScreenInit.Start()"), 2) << "back on the main menu after the last pass";
}
