/*
 * Checks the text form of version codes, the day arithmetic, and the run, day and version counters
 * that the preference store carries from run to run. The fixture plays several runs on one store:
 * each resets the process state, sets the date, initialises the version history and then steps a
 * new object with DaysFromInstall. Tests seed keys before a run or read them back after it. The
 * last test works without the fixture and lets a second store change the same file in the
 * meantime.
 */
#include <gtest/gtest.h>

#include "app/launch/ProcessState.h"
#include "app/settings/CoreWorld.h"
#include "app/settings/AppVersion.h"
#include "app/settings/AppVersionHistory.h"
#include "app/settings/DaysFromInstall.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"

using app::AppVersion;
using app::AppVersionHistory;
using app::DaysFromInstall;
using core_test::CoreWorld;

namespace {

// The keys and history entries of this build's version.
const std::string RCNT_THIS = "RCNT_" TAVIMO_VERSION;
const std::string RDCNT_THIS = "RDCNT_" TAVIMO_VERSION;
const std::string THIS_CODE = std::to_string(AppVersion::versionCode);

TEST(AppVersion, TheCodeReadsAsMajorMinorAndPatchWhenThereIsOne) {
  // The last digit is the patch, the one before it the minor version and the rest the major one.
  // 940 ends in 0, so the patch is left out; 1005 keeps its zero minor version and gives 10.0.5.
  EXPECT_EQ(AppVersion::VersionCodeToVString(940), "9.4");
  EXPECT_EQ(AppVersion::VersionCodeToVString(942), "9.4.2");
  EXPECT_EQ(AppVersion::VersionCodeToVString(1005), "10.0.5");
  EXPECT_EQ(AppVersion::Version(), TAVIMO_VERSION);
  EXPECT_EQ(AppVersion::VersionPlatform(), TAVIMO_VERSION " GP");
}

TEST(DaysFromInstall, DayNumbersCountWholeDaysFromTheFirstOfJanuary2016) {
  struct Case {
    engine::LocalDateTime when;
    int day;
  };
  // 2016 is a leap year: 31 + 29 days put 1 March at 60, and the next January at 366. Before the
  // first day the part of a day is dropped towards zero: noon on 31 December is half a day early
  // and gives 0, noon on 30 December is one and a half days early and gives -1.
  for (const Case& c : {Case{{2016, 1, 1, 0, 0, 0}, 0}, Case{{2016, 1, 1, 23, 59, 59}, 0}, Case{{2016, 1, 2, 0, 0, 0}, 1},
                        Case{{2016, 3, 1, 0, 0, 0}, 60}, Case{{2017, 1, 1, 0, 0, 0}, 366},
                        Case{{2015, 12, 31, 12, 0, 0}, 0}, Case{{2015, 12, 30, 12, 0, 0}, -1}}) {
    EXPECT_EQ(DaysFromInstall::DayNumber(c.when), c.day) << c.when.year << "-" << c.when.month << "-" << c.when.day;
  }
}

TEST(DaysFromInstall, EveryInstallAgeFallsIntoItsBucket) {
  // A bucket's lower bound belongs to it. The upper bound does so only in the short ones: 9 is
  // still "5-9", but 60 is already "60-90". From 365 days on the text is "366".
  const std::pair<int, const char*> cases[] = {
      {0, "0"},       {4, "4"},        {5, "5-9"},       {9, "5-9"},       {10, "10-19"},   {19, "10-19"},
      {20, "20-29"},  {29, "20-29"},   {30, "30-60"},    {59, "30-60"},    {60, "60-90"},   {89, "60-90"},
      {90, "90-180"}, {179, "90-180"}, {180, "180-365"}, {364, "180-365"}, {365, "366"},    {1000, "366"}};
  for (const auto& [days, bucket] : cases) EXPECT_EQ(DaysFromInstall::DaysBucket(days), bucket) << days;
}

// One process after another on the same preference store.
class RunCounters : public ::testing::Test {
 protected:
  // Only the process state is reset; the world and its preferences stay, so a run finds what the
  // one before it stored. The history is initialised before the component is added and gets its
  // first step.
  void Run(int year, int month, int day) {
    app::ResetProcessState();  // the next run of the app
    core.SetDate(year, month, day);
    AppVersionHistory::InitAppVersionHistory();
    auto* object = core.world->Create("counters");
    object->AddComponent<DaysFromInstall>();
    core.world->Step();
  }
  // The fallback of -100 tells a missing key from a counter that holds 0.
  int Stored(std::string_view key) { return Prefs().GetInt(key, -100); }
  engine::PreferenceStore& Prefs() { return core.GetEngine().Prefs(); }

  CoreWorld core;
};

TEST_F(RunCounters, TheFirstRunOnADeviceWritesEveryCounter) {
  Run(2024, 3, 10);
  const int today = DaysFromInstall::DayNumber({2024, 3, 10, 12, 0, 0});
  EXPECT_EQ(Stored("InstallDay"), today);
  EXPECT_EQ(Stored("RCNT"), 1);
  EXPECT_EQ(Stored(RCNT_THIS), 1);
  EXPECT_EQ(Stored("RDCNT"), 1);
  EXPECT_EQ(Stored(RDCNT_THIS), 1);
  EXPECT_EQ(Stored("LASTD"), today);
  EXPECT_EQ(Prefs().GetString("AppVersionList"), THIS_CODE);
  EXPECT_TRUE(AppVersionHistory::IsNewInstall());
  EXPECT_FALSE(AppVersionHistory::IsAppUpdated());
  EXPECT_EQ(DaysFromInstall::GetDaysStr(), "day_0");
  EXPECT_EQ(DaysFromInstall::GetRunDayCount(), 1);
  EXPECT_EQ(DaysFromInstall::GetRunDayVersionCount(), 1);
}

TEST_F(RunCounters, ASecondRunOnTheSameDayCountsTheRunButNotTheDay) {
  Run(2024, 3, 10);
  Run(2024, 3, 10);
  EXPECT_EQ(Stored("RCNT"), 2);
  EXPECT_EQ(Stored(RCNT_THIS), 2);
  EXPECT_EQ(Stored("RDCNT"), 1);
  EXPECT_EQ(Stored(RDCNT_THIS), 1);
  EXPECT_FALSE(AppVersionHistory::IsNewInstall());
  EXPECT_FALSE(AppVersionHistory::IsAppUpdated());
}

TEST_F(RunCounters, ARunOnTheNextDayCountsANewDayAndTheInstallAgeGrows) {
  Run(2024, 3, 10);
  Run(2024, 3, 11);
  EXPECT_EQ(Stored("RDCNT"), 2);
  EXPECT_EQ(Stored(RDCNT_THIS), 2);
  EXPECT_EQ(DaysFromInstall::GetDaysStr(), "day_1");
  // 15 March is five days after the install, the lower bound of "5-9". The run day count is 3 and
  // not 6, because only the days with a run count: the 10th, 11th and 15th.
  Run(2024, 3, 15);
  EXPECT_EQ(DaysFromInstall::GetDaysStr(), "day_5-9");
  EXPECT_EQ(DaysFromInstall::GetRunDayCount(), 3);
}

TEST_F(RunCounters, AnAppLeftRunningPastMidnightCountsTheNewDayAtTheNextReading) {
  Run(2024, 3, 10);
  // Only the clock moves; no new run starts and no frame is stepped. The getter itself has to
  // notice the new day, count it and store it as the last day.
  core.SetDate(2024, 3, 11);
  EXPECT_EQ(DaysFromInstall::GetRunDayVersionCount(), 2);
  EXPECT_EQ(Stored("LASTD"), DaysFromInstall::DayNumber({2024, 3, 11, 0, 0, 0}));
}

TEST_F(RunCounters, AnUpdateOnADayTheOldVersionRanCountsTheFirstDayOfTheNewVersion) {
  const int today = DaysFromInstall::DayNumber({2024, 3, 10, 12, 0, 0});
  Prefs().SetString("AppVersionList", "941");
  Prefs().SetInt("RDCNT", 5);
  Prefs().SetInt("RDCNT_9.4.1", 5);
  // The last counted day is already today, so the total stays at 5. This version has no day count
  // of its own yet, so that one still starts at 1.
  Prefs().SetInt("LASTD", today);
  Prefs().SetInt("InstallDay", today - 30);
  Run(2024, 3, 10);
  EXPECT_EQ(Stored(RDCNT_THIS), 1);
  EXPECT_EQ(Stored("RDCNT"), 5);
  EXPECT_EQ(Prefs().GetString("AppVersionList"), THIS_CODE + ",941");
  EXPECT_EQ(AppVersionHistory::AppVersions(), THIS_CODE + ",941");
  EXPECT_FALSE(AppVersionHistory::IsNewInstall());
  EXPECT_TRUE(AppVersionHistory::IsAppUpdated());
  EXPECT_EQ(DaysFromInstall::GetDaysStr(), "day_30-60");
}

TEST_F(RunCounters, AFirstRunWhereOnlyTheLastLanguageIsStoredIsAnUpdate) {
  // There is no version list, but a stored language shows that the app has run here before, so the
  // run is an update. The list then starts with this version alone.
  Prefs().SetString("R2O_lastLanguage", "RU");
  Run(2024, 3, 10);
  EXPECT_FALSE(AppVersionHistory::IsNewInstall());
  EXPECT_TRUE(AppVersionHistory::IsAppUpdated());
  EXPECT_EQ(Prefs().GetString("AppVersionList"), THIS_CODE);
}

TEST_F(RunCounters, BlankPiecesOfTheStoredListAreDroppedAndTheOthersKeptAsTheyStand) {
  // The pieces are " ", "941" and " 940". The first is blank and goes; the last keeps its leading
  // space.
  Prefs().SetString("AppVersionList", " ,941, 940");
  Run(2024, 3, 10);
  EXPECT_EQ(Prefs().GetString("AppVersionList"), THIS_CODE + ",941, 940");
}

TEST_F(RunCounters, ALaterRunOfTheSameVersionWritesNoHistory) {
  Prefs().SetString("AppVersionList", THIS_CODE + ",941");
  Prefs().Flush();
  Run(2024, 3, 10);
  EXPECT_EQ(Prefs().GetString("AppVersionList"), THIS_CODE + ",941");
  EXPECT_FALSE(AppVersionHistory::IsNewInstall());
  EXPECT_FALSE(AppVersionHistory::IsAppUpdated());
}

TEST_F(RunCounters, AClockSetBackBeforeTheInstallDayCountsNoDaysRatherThanLessThanNone) {
  Run(2024, 3, 10);
  // Three days before the install day would make -3; the answer is held at 0.
  Run(2024, 3, 7);
  EXPECT_EQ(DaysFromInstall::GetDays("InstallDay"), 0);
  EXPECT_EQ(DaysFromInstall::GetDaysStr(), "day_0");
  EXPECT_EQ(Stored("InstallDay"), DaysFromInstall::DayNumber({2024, 3, 10, 12, 0, 0})) << "the install day stays";
}

TEST_F(RunCounters, AClockSetBackStopsDayCountingUntilItPassesTheLastDay) {
  Run(2024, 3, 10);
  // The last counted day stays 10 March, so the 8th adds nothing and the 11th is the next day to
  // count.
  Run(2024, 3, 8);
  EXPECT_EQ(Stored("RDCNT"), 1);
  Run(2024, 3, 11);
  EXPECT_EQ(Stored("RDCNT"), 2);
}

// Another run on the same data folder counted while this one ran (say, one that began before
// the instance lock existed): this run's counts go on from what the store holds, not from what
// it read at its own start.
TEST(RunCountersInTheStore, ARunAddsToWhatAnotherRunStoredMeanwhileAndCountsNoDayTwice) {
  testing_support::TempDir data;
  core_test::CoreWorldOptions options;
  options.dataDir = data.Path();
  CoreWorld core(options);  // its store has read the folder: nothing counted yet
  const int today = DaysFromInstall::DayNumber(options.date);
  {
    // A second store on the same file, closed again before the run starts. Its last day is today,
    // which must keep the run below from counting the day again.
    engine::PreferenceStore other(data.Path() / "preferences.sqlite");
    other.SetInt("RCNT", 5);
    other.SetInt(RCNT_THIS, 5);
    other.SetInt("RDCNT", 3);
    other.SetInt(RDCNT_THIS, 3);
    other.SetInt("LASTD", today);
    ASSERT_TRUE(other.Flush());
  }
  AppVersionHistory::InitAppVersionHistory();
  core.world->Create("counters")->AddComponent<DaysFromInstall>();
  core.world->Step();
  // The run adds one to the 5 on disk; going on from the empty store read at the start would give
  // 1.
  EXPECT_EQ(DaysFromInstall::GetRunTotalCount(), 6);
  EXPECT_EQ(DaysFromInstall::GetRunVersionCount(), 6);
  EXPECT_EQ(DaysFromInstall::GetRunDayCount(), 3) << "the other run counted today already";
  ASSERT_TRUE(core.GetEngine().Prefs().Flush());
  // A newly opened store reads the file, so these checks cover what was written and not what the
  // world holds in memory.
  const engine::PreferenceStore stored(data.Path() / "preferences.sqlite");
  EXPECT_EQ(stored.GetInt("RCNT"), 6);
  EXPECT_EQ(stored.GetInt(RCNT_THIS), 6);
  EXPECT_EQ(stored.GetInt("RDCNT"), 3);
  EXPECT_EQ(stored.GetInt(RDCNT_THIS), 3);
}

}  // namespace
