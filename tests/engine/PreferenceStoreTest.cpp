#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TempDir;

namespace {

class Preferences : public testing::Test {
 protected:
  TempDir dir;
  std::filesystem::path file = dir.Path() / "prefs" / "preferences.sqlite";
};

TEST_F(Preferences, FlushedValuesOfEveryTypeSurviveAReopen) {
  {
    PreferenceStore prefs(file);
    ASSERT_TRUE(prefs.Persistent());
    prefs.SetInt("Stars", 3);
    prefs.SetFloat("Sound", 0.25f);
    prefs.SetString("Language", "RU");
    prefs.SetString("Doomed", "x");
    ASSERT_TRUE(prefs.Flush());
    prefs.DeleteKey("Doomed");
    prefs.SetInt("Unflushed", 1);
    prefs.Flush();
    prefs.SetInt("NeverFlushed", 1);
  }
  PreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetInt("Stars"), 3);
  EXPECT_FLOAT_EQ(reopened.GetFloat("Sound"), 0.25f);
  EXPECT_EQ(reopened.GetString("Language"), "RU");
  EXPECT_FALSE(reopened.HasKey("Doomed"));
  EXPECT_TRUE(reopened.HasKey("Unflushed"));
  EXPECT_FALSE(reopened.HasKey("NeverFlushed"));
  EXPECT_EQ(reopened.GetInt("Language", -1), -1);  // another type reads as the default
  EXPECT_EQ(reopened.GetString("Missing", "none"), "none");
}

TEST_F(Preferences, DeleteAllEmptiesTheStoredDatabase) {
  {
    PreferenceStore prefs(file);
    prefs.SetInt("a", 1);
    prefs.Flush();
    prefs.DeleteAll();
    prefs.SetInt("b", 2);
    prefs.Flush();
  }
  PreferenceStore reopened(file);
  ASSERT_EQ(reopened.AllEntries().size(), 1u);
  EXPECT_EQ(reopened.AllEntries()[0].key, "b");
}

// The child writes bursts of related values and reports each completed Flush through a pipe,
// until it is killed in the middle of one.
[[noreturn]] void WriteBursts(const std::filesystem::path& file, int reportFd) {
  Log::SetStderrEnabled(false);
  PreferenceStore prefs(file);
  for (int i = 1;; ++i) {
    prefs.SetInt("counter", i);
    prefs.SetInt("double", 2 * i);
    prefs.SetString("text", std::string(static_cast<size_t>(i % 500), 'x') + std::to_string(i));
    prefs.SetFloat("half", i * 0.5f);
    if (!prefs.Flush()) _exit(3);
    if (write(reportFd, &i, sizeof i) != sizeof i) _exit(4);
  }
}

TEST_F(Preferences, AProcessKilledDuringWritesLosesNoFlushedValue) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    WriteBursts(file, pipeFds[1]);
  }
  close(pipeFds[1]);
  int lastReported = 0, value = 0;
  while (lastReported < 200 && read(pipeFds[0], &value, sizeof value) == sizeof value) lastReported = value;
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  while (read(pipeFds[0], &value, sizeof value) == sizeof value) lastReported = value;
  close(pipeFds[0]);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);
  ASSERT_GE(lastReported, 200);

  LogCapture log;
  PreferenceStore reopened(file);
  EXPECT_TRUE(log.Lines().empty());
  const int counter = reopened.GetInt("counter");
  EXPECT_GE(counter, lastReported);
  EXPECT_LE(counter, lastReported + 1);  // at most the flush it was killed after
  EXPECT_EQ(reopened.GetInt("double"), 2 * counter);
  EXPECT_EQ(reopened.GetString("text"), std::string(static_cast<size_t>(counter % 500), 'x') + std::to_string(counter));
  EXPECT_FLOAT_EQ(reopened.GetFloat("half"), counter * 0.5f);

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* check = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check;", -1, &check, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
  sqlite3_finalize(check);
  sqlite3_close(db);
}

TEST_F(Preferences, ACorruptDatabaseIsMovedAsideWithOneErrorAndReplacedByAnEmptyStore) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << std::string(4096, '\x5a') << "not a database";
  LogCapture log;
  {
    PreferenceStore prefs(file);
    EXPECT_TRUE(prefs.Persistent());
    EXPECT_TRUE(prefs.AllEntries().empty());
    prefs.SetInt("fresh", 1);
    EXPECT_TRUE(prefs.Flush());
  }
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("is unreadable"));
  EXPECT_TRUE(log.Contains("moved aside"));
  auto aside = file;
  aside += ".corrupt-1";
  EXPECT_TRUE(std::filesystem::exists(aside));
  EXPECT_EQ(PreferenceStore(file).GetInt("fresh"), 1);
}

TEST_F(Preferences, AFolderThatCannotBeWrittenFallsBackToMemoryWithOneError) {
  std::ofstream(dir.Path() / "blocker") << "a file where a folder should be";
  LogCapture log;
  PreferenceStore prefs(dir.Path() / "blocker" / "preferences.sqlite");
  EXPECT_FALSE(prefs.Persistent());
  prefs.SetInt("kept", 5);
  EXPECT_FALSE(prefs.Flush());
  EXPECT_EQ(prefs.GetInt("kept"), 5);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("keeping them in memory"));
}

}  // namespace
