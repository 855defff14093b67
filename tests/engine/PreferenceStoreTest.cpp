/*
 * Checks that a store of typed values keeps its promises about the SQLite file behind it. Most
 * cases write through one store, flush, let it go out of scope and open the same path again, so
 * that what is read comes from the file and not from memory. Others put something in the store's
 * way: a second connection holding a lock, a child process that is killed or has few rights, or a
 * file damaged on purpose. The log is captured around the open, because a store that cannot use
 * its file is to say so in one line and still serve values from memory.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TempDir;

namespace {

// Works on its own copy of the path. += appends the text as it is, where / would start a new path
// element: preferences.sqlite becomes preferences.sqlite.corrupt-1 in the same folder.
std::filesystem::path WithSuffix(std::filesystem::path path, const char* suffix) {
  path += suffix;
  return path;
}

class Preferences : public testing::Test {
 protected:
  // Must stay declared before file, whose initializer reads it: members are initialized in the
  // order of their declaration.
  TempDir dir;
  // The prefs folder does not exist when a test begins, so opening a store here also covers making
  // the folder.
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
    // This flush stores the row "Doomed", so the delete that follows has to remove a stored row
    // and not merely forget a pending one.
    ASSERT_TRUE(prefs.Flush());
    prefs.DeleteKey("Doomed");
    prefs.SetInt("Unflushed", 1);
    prefs.Flush();
    // No flush follows, and the store is destroyed with this value pending. The reopened store
    // must not have it, so destruction does not count as a flush.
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

TEST_F(Preferences, AValueSetAgainAsItStandsWritesNothing) {
  PreferenceStore prefs(file);
  prefs.SetInt("WindowWidth", 1280);
  prefs.SetString("Language", "UK");
  ASSERT_TRUE(prefs.Flush());
  // Another connection holds the write lock: a write now would fail.
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
  // IMMEDIATE takes the write lock at once. A plain BEGIN would wait for the first write and leave
  // the database free, and the flush below would then succeed even if it wrote something.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
  prefs.SetInt("WindowWidth", 1280);
  prefs.SetString("Language", "UK");
  EXPECT_TRUE(prefs.Flush());
  sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
}

// Two processes on one folder, each with its store (and its values read at the open), count in
// turn: each update reads what the other stored, so no step is lost.
TEST_F(Preferences, AnUpdateChangesTheValuesAsStoredNowWithoutLosingAnotherStoresChanges) {
  // Both stores are open before the first count, so neither has seen "Runs" at its open. Only
  // reading again inside Update can bring in the other's steps.
  PreferenceStore first(file), second(file);
  const auto count = [](PreferenceStore& store) {
    return store.Update({"Runs"}, [&store] { store.SetInt("Runs", store.GetInt("Runs") + 1); });
  };
  // The stores alternate: first stores 1, second 2, first 3 and so on up to 6. At the end first
  // still holds the 5 of its own last update, as a plain GetInt does not look into the file again.
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(count(first));
    ASSERT_TRUE(count(second));
  }
  EXPECT_EQ(first.GetInt("Runs"), 5);
  EXPECT_EQ(second.GetInt("Runs"), 6);
  second.SetInt("Runs", 40);  // a change of its own, not yet flushed, is newer than the stored one
  // The pending 40 wins over the stored 6, so the result is 42 and not 8. The new store on the
  // next line finds 42 in the file without a call of Flush, so Update has written it.
  ASSERT_TRUE(second.Update({"Runs"}, [&] { second.SetInt("Runs", second.GetInt("Runs") + 2); }));
  EXPECT_EQ(PreferenceStore(file).GetInt("Runs"), 42);

  PreferenceStore memory;  // no database: the change applies to what the store holds
  memory.SetInt("Runs", 1);
  // False says that nothing was stored, not that the change was skipped: the function still runs
  // and takes 1 to 2.
  EXPECT_FALSE(memory.Update({"Runs"}, [&] { memory.SetInt("Runs", memory.GetInt("Runs") + 1); }));
  EXPECT_EQ(memory.GetInt("Runs"), 2);
}

TEST_F(Preferences, DeleteAllEmptiesTheStoredDatabase) {
  {
    PreferenceStore prefs(file);
    prefs.SetInt("a", 1);
    prefs.Flush();
    // "a" is already in the file here, while "b" is set after the deletion and before the next
    // flush. That flush has to clear the old rows without taking the newer value with them.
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
  // All four values follow from i, so the parent can work out from the counter what the others
  // must be, and a mix of two bursts would show. For i = 503 the text is three x and then 503.
  for (int i = 1;; ++i) {
    prefs.SetInt("counter", i);
    prefs.SetInt("double", 2 * i);
    prefs.SetString("text", std::string(static_cast<size_t>(i % 500), 'x') + std::to_string(i));
    prefs.SetFloat("half", i * 0.5f);
    // _exit leaves without the exit handlers and stream buffers copied from the test runner by
    // fork. The codes 3 and 4 tell the parent which step failed.
    if (!prefs.Flush()) _exit(3);
    // Sent only after Flush has returned true, so each number in the pipe stands for a burst that
    // must be found in the file later.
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
  // The parent has to give up its own copy of the write end. While it stays open, the second read
  // loop would never see the end of the pipe and would hang after the child's death.
  close(pipeFds[1]);
  int lastReported = 0, value = 0;
  while (lastReported < 200 && read(pipeFds[0], &value, sizeof value) == sizeof value) lastReported = value;
  kill(child, SIGKILL);
  int status = 0;
  // Once the child is gone, no write end is left. The loop below then takes the reports still
  // waiting in the pipe and stops at its end, so lastReported is the last one the child sent.
  waitpid(child, &status, 0);
  while (read(pipeFds[0], &value, sizeof value) == sizeof value) lastReported = value;
  close(pipeFds[0]);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);
  ASSERT_GE(lastReported, 200);

  LogCapture log;
  PreferenceStore reopened(file);
  // Opening after a kill is an ordinary open: whatever the interrupted write left behind must not
  // be reported as damage.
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
  // The store would make the folder itself, but here the garbage has to be in place before the
  // store opens.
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
  EXPECT_TRUE(std::filesystem::exists(WithSuffix(file, ".corrupt-1")));
  EXPECT_EQ(PreferenceStore(file).GetInt("fresh"), 1);
}

// Gives the verdict as text and asserts nothing itself. If the statement cannot be prepared or
// gives no row, the starting text stays and the caller's comparison with ok fails. Finalizing a
// null statement does nothing, so the clean-up fits both ways.
std::string IntegrityCheck(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* check = nullptr;
  std::string verdict = "cannot be checked";
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check;", -1, &check, nullptr) == SQLITE_OK && sqlite3_step(check) == SQLITE_ROW)
    verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
  sqlite3_finalize(check);
  sqlite3_close(db);
  return verdict;
}

// The text can be rebuilt from the index, so a value read back after damage can be checked on its
// own. Its length makes 200 rows fill more than 16 pages.
std::string LongText(int i) { return std::to_string(i) + std::string(300, 'v'); }

struct DamageCase {
  const char* name;
  std::function<void(const std::filesystem::path&)> damage;
  bool valuesSurvive;  // rows can still be read, only the check finds the damage
};

TEST_F(Preferences, ADamagedDatabaseIsMovedAsideAndWhatCouldBeReadIsKept) {
  // Both cases count in pages of 4096 bytes: the first cuts off the last two pages, the second
  // keeps the size and overwrites the last page.
  const DamageCase cases[] = {
      {"truncated", [](const auto& path) { std::filesystem::resize_file(path, std::filesystem::file_size(path) - 2 * 4096); },
       false},
      {"last page overwritten",
       [](const auto& path) {
         // Opening with in and out together keeps the content; out alone would empty the file
         // before the seek.
         std::fstream(path, std::ios::in | std::ios::out | std::ios::binary)
                 .seekp(static_cast<std::streamoff>(std::filesystem::file_size(path) - 4096))
             << std::string(4096, '\x5a');
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir folder;
    const auto path = folder.Path() / "preferences.sqlite";
    {
      PreferenceStore prefs(path);
      for (int i = 0; i < 200; ++i) prefs.SetString("key" + std::to_string(i), LongText(i));
      ASSERT_TRUE(prefs.Flush());
    }
    // Makes sure that the file is long enough for damage at its end to leave the first pages
    // whole.
    ASSERT_GT(std::filesystem::file_size(path), 16u * 4096);
    c.damage(path);
    LogCapture log;
    {
      PreferenceStore prefs(path);
      EXPECT_TRUE(prefs.Persistent());
      ASSERT_EQ(log.Lines().size(), 1u);
      EXPECT_TRUE(log.Contains("moved aside to " + WithSuffix(path, ".corrupt-1").string()));
      // The double negation turns "has entries" into a bool. It does not ask for all 200 rows,
      // only whether some came through.
      EXPECT_EQ(!prefs.AllEntries().empty(), c.valuesSurvive);
      // The digits after "key" give the index: key17 must hold 17 followed by 300 v.
      for (const auto& entry : prefs.AllEntries())  // what was read is what was written, nothing else
        EXPECT_EQ(std::get<std::string>(entry.value), LongText(std::stoi(entry.key.substr(3)))) << entry.key;
    }
    EXPECT_EQ(IntegrityCheck(path), "ok");
    EXPECT_TRUE(std::filesystem::exists(WithSuffix(path, ".corrupt-1")));
    EXPECT_EQ(!PreferenceStore(path).AllEntries().empty(), c.valuesSurvive);  // and were stored again
  }
}

TEST_F(Preferences, ADatabaseLockedByAnotherProcessIsLeftAsItIsAndChangesStayInMemory) {
  {
    PreferenceStore prefs(file);
    prefs.SetString("Language", "UK");
    ASSERT_TRUE(prefs.Flush());
  }
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
  // With a write-ahead log, BEGIN EXCLUSIVE by itself still lets others read. The exclusive
  // locking mode shuts readers out too, and it has to be set before the connection first touches
  // the file.
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM prefs;", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  LogCapture log;
  {
    PreferenceStore prefs(file);
    EXPECT_FALSE(prefs.Persistent());
    prefs.SetString("Language", "DE");
    EXPECT_FALSE(prefs.Flush());
    EXPECT_EQ(prefs.GetString("Language"), "DE");
  }
  // Both the open and the flush fail, yet only one line is logged for the two.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("keeping them in memory, the file is left as it is"));
  EXPECT_FALSE(log.Contains("moved aside"));
  sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr);
  // In exclusive locking mode the COMMIT does not give up the file lock; closing the connection
  // does. The store opened at the end depends on that.
  sqlite3_close(holder);
  EXPECT_FALSE(std::filesystem::exists(WithSuffix(file, ".corrupt-1")));
  EXPECT_EQ(PreferenceStore(file).GetString("Language"), "UK");
}

// Runs `body` in a child process that has no more rights than a plain user (the folder `dir`
// becomes its own), so that file modes bind also where the tests run as root. The child's
// report comes back as text.
std::string InUnprivilegedChild(const std::filesystem::path& dir, const std::function<std::string()>& body) {
  constexpr uid_t NOBODY = 65534;
  const bool root = ::geteuid() == 0;
  // Ownership is handed over before the fork, while the process still has root's rights, as the
  // child could not do it after dropping them.
  if (root)
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
      if (::chown(entry.path().c_str(), NOBODY, NOBODY) != 0) return "cannot chown";
  if (root && ::chown(dir.c_str(), NOBODY, NOBODY) != 0) return "cannot chown";
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    // The group goes first: once the user id is given up, the process may no longer change its
    // group.
    if (root && (::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0)) _exit(5);
    Log::SetStderrEnabled(false);
    // The body runs on the child's copy of memory, so what it changes in captured variables is
    // lost. Only the returned text and changes to files reach the parent.
    const std::string report = body();
    if (::write(pipeFds[1], report.data(), report.size()) != static_cast<ssize_t>(report.size())) _exit(4);
    _exit(0);
  }
  ::close(pipeFds[1]);
  std::string report;
  char buffer[4096];
  // Reads to the end of the pipe before waiting for the child. The other way round, a report
  // larger than the pipe's buffer would block the child in write and the parent in waitpid.
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // The body may have left the folder at 0500, in which entries cannot be deleted without root's
  // rights. The mode is given back so that the folder can be cleaned up.
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? report : "child failed";
}

struct UnwritableCase {
  const char* name;
  bool garbage;  // the file is not a database
  mode_t fileMode;
  // Matters even where the file itself is writable: SQLite makes its journal files next to the
  // database, so a folder of 0500 stops writes to a 0600 file.
  mode_t folderMode;
  bool diskFull;  // no file may grow
  // The report must begin with this, while message may stand anywhere in it.
  const char* state;
  const char* message;
};

TEST_F(Preferences, WhereNothingCanBeWrittenTheFileIsKeptReadAndReportedOnce) {
  const char* KEPT = "keeping them in memory, the file is left as it is (values read from it: 1)";
  const UnwritableCase cases[] = {
      {"a stored database in a read-only folder", false, 0600, 0500, false,
       "persistent 0, Language UK, flush 0, Language DE |", KEPT},
      {"a read-only database in a read-only folder", false, 0400, 0500, false,
       "persistent 0, Language UK, flush 0, Language DE |", KEPT},
      {"a stored database on a full disk", false, 0600, 0700, true, "persistent 0, Language UK, flush 0, Language DE |",
       KEPT},
      {"a file of garbage that cannot be moved aside", true, 0600, 0500, false,
       "persistent 0, Language none, flush 0, Language DE |",
       "cannot be moved aside (Permission denied); keeping the values read from it (0) in memory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir folder;
    const auto path = folder.Path() / "preferences.sqlite";
    if (c.garbage) {
      std::ofstream(path, std::ios::binary) << std::string(8192, 'g');
    } else {
      PreferenceStore prefs(path);
      prefs.SetString("Language", "UK");
      ASSERT_TRUE(prefs.Flush());
    }
    const auto sizeBefore = std::filesystem::file_size(path);
    // The modes are set inside the child, which owns the files by then, and after the setup has
    // written them with full rights.
    const std::string report = InUnprivilegedChild(folder.Path(), [&] {
      ::chmod(path.c_str(), c.fileMode);
      ::chmod(folder.Path().c_str(), c.folderMode);
      if (c.diskFull) {  // a write that would grow a file fails as on a full disk
        // Passing the size limit raises this signal, which would end the child. With it ignored,
        // the write returns an error that SQLite can report. The limit does not bind pipes, so the
        // report still gets out.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &limit);
      }
      LogCapture log;
      PreferenceStore prefs(path);
      std::string result = "persistent " + std::to_string(prefs.Persistent()) + ", Language " + prefs.GetString("Language", "none");
      prefs.SetString("Language", "DE");
      // The bar closes the part compared with state; the log lines follow it. A bool becomes 0 or
      // 1 in to_string.
      result += ", flush " + std::to_string(prefs.Flush()) + ", Language " + prefs.GetString("Language") + " |";
      for (const auto& line : log.Lines()) result += " " + line;
      return result;
    });
    EXPECT_TRUE(report.starts_with(c.state)) << report;
    EXPECT_NE(report.find(c.message), std::string::npos) << report;
    EXPECT_EQ(report.find("moved aside to"), std::string::npos) << report;
    EXPECT_EQ(std::count(report.begin(), report.end(), '|'), 1) << report;
    // Looks for a second ERROR from one character past the first. If there is none at all, npos +
    // 1 wraps to 0 and the search finds nothing either.
    EXPECT_EQ(report.find("ERROR", report.find("ERROR") + 1), std::string::npos) << "more than one line: " << report;
    EXPECT_EQ(std::filesystem::file_size(path), sizeBefore);
    EXPECT_FALSE(std::filesystem::exists(WithSuffix(path, ".corrupt-1")));
  }
}

TEST_F(Preferences, AFolderThatCannotBeWrittenFallsBackToMemoryWithOneError) {
  // A plain file in the path stops the folder from being made even for root, whom folder modes
  // would not stop.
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
