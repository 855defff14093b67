/*
 * Checks that what the app keeps on disk is readable by its owner alone, and that links and pipes
 * planted under its file names are not used. The cases widen modes or plant an entry first, then
 * call the file helpers directly or start a whole engine on the folder. Afterwards they look at
 * the mode and content on disk. Links are judged by their target, which has to stay as it was
 * unless following was asked for.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/PrivateFiles.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TempDir;
using testing_support::TestWorld;
using testing_support::TestWorldOptions;
namespace fs = std::filesystem;

namespace {

// status follows links, so for a link this is the mode of what it points at.
fs::perms Mode(const fs::path& path) { return fs::status(path).permissions() & fs::perms::mask; }

constexpr fs::perms FOLDER = fs::perms::owner_all;
constexpr fs::perms FILE = fs::perms::owner_read | fs::perms::owner_write;

TEST(PrivateFiles, TheEngineMakesTheDataFolderAndEveryFileInItOwnerOnly) {
  TempDir dir;
  const fs::path data = dir.Path() / "tavimo";
  fs::create_directories(data);
  // Set outright and not left to the umask, so the folder is open to others on every machine
  // before the engine starts.
  fs::permissions(data, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  // These stand for files left by an earlier run with mode 0644; the engine has to narrow them,
  // not just create new ones well.
  for (const char* name : {"analytics.jsonl", "remote_config.json"}) {
    std::ofstream(data / name) << "{}";
    fs::permissions(data / name, FILE | fs::perms::group_read | fs::perms::others_read);
  }
  {
    TestWorldOptions options;
    options.dataDir = data;
    TestWorld world(options);
    world.GetEngine().Prefs().SetInt("Stars", 3);
    ASSERT_TRUE(world.GetEngine().Prefs().Flush());
    // Checked while the world is still alive: SQLite normally removes the -wal and -shm files when
    // the last connection closes.
    EXPECT_EQ(Mode(data), FOLDER);
    for (const char* name : {"analytics.jsonl", "remote_config.json", "preferences.sqlite", "preferences.sqlite-wal",
                             "preferences.sqlite-shm"})
      EXPECT_EQ(Mode(data / name), FILE) << name;
  }
}

TEST(PrivateFiles, NewFilesAndFoldersAreOwnerOnlyAndExistingFilesKeepTheirContent) {
  TempDir dir;
  const fs::path folder = dir.Path() / "a" / "b";
  ASSERT_TRUE(CreatePrivateFolder(folder));
  EXPECT_EQ(Mode(folder), FOLDER);
  ASSERT_TRUE(CreatePrivateFile(folder / "new"));
  EXPECT_EQ(Mode(folder / "new"), FILE);
  std::ofstream(folder / "old") << "kept";
  // Mode 0676 and some content: the call must take the extra rights away without emptying the
  // file.
  fs::permissions(folder / "old", FILE | fs::perms::group_all | fs::perms::others_read | fs::perms::others_write);
  ASSERT_TRUE(CreatePrivateFile(folder / "old"));
  EXPECT_EQ(Mode(folder / "old"), FILE);
  std::ifstream in(folder / "old");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
  fs::create_directory_symlink(folder, dir.Path() / "link");  // a data folder kept elsewhere
  fs::permissions(folder, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  EXPECT_TRUE(CreatePrivateFolder(dir.Path() / "link"));
  EXPECT_EQ(Mode(folder), FOLDER);
  std::ofstream(dir.Path() / "blocker") << "a file where a folder should be";
  EXPECT_FALSE(CreatePrivateFolder(dir.Path() / "blocker" / "c"));
}

// A file outside the data folder that a planted link points at.
struct Victim {
  // Leaves the file at 0644, so that both a write and a mere change of mode through a link can be
  // noticed.
  explicit Victim(fs::path file) : path(std::move(file)) {
    std::ofstream(path) << "kept";
    fs::permissions(path, FILE | fs::perms::group_read | fs::perms::others_read);
  }
  // Reads the file anew at each call, so it shows the content at that moment.
  std::string Text() const {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path path;
};

TEST(PrivateFiles, ALinkOrAPipeInPlaceOfTheAppsOwnFileIsNeitherFollowedNorWaitedOn) {
  TempDir dir;
  const Victim victim(dir.Path() / "victim");
  const fs::path data = dir.Path() / "data";
  ASSERT_TRUE(CreatePrivateFolder(data));
  fs::create_symlink(victim.path, data / "link");
  ASSERT_EQ(::mkfifo((data / "pipe").c_str(), 0600), 0);  // no reader: an open for writing would wait
  for (const char* name : {"link", "pipe"}) {
    // Both modes are tried, since appending and replacing would each harm a followed target in its
    // own way. For the pipe, the test getting past this line at all is part of the check.
    EXPECT_FALSE(PrivateFile::Open(data / name, PrivateFile::Mode::Append).IsOpen()) << name;
    EXPECT_FALSE(PrivateFile::Open(data / name, PrivateFile::Mode::Replace).IsOpen()) << name;
    EXPECT_FALSE(CreatePrivateFile(data / name)) << name;
    EXPECT_FALSE(ReadPrivateFile(data / name)) << name;
  }
  EXPECT_EQ(victim.Text(), "kept");
  EXPECT_EQ(Mode(victim.path), FILE | fs::perms::group_read | fs::perms::others_read);

  // A name the user gave (the log, a screenshot) leads where it points, and is made owner-only.
  PrivateFile named = PrivateFile::Open(data / "link", PrivateFile::Mode::Replace, PrivateFile::Links::Follow);
  // Close is part of the condition, as an error in writing may only come out there; the text is
  // compared after it.
  ASSERT_TRUE(named.Write("the log") && named.Close());
  EXPECT_EQ(victim.Text(), "the log");
  EXPECT_EQ(Mode(victim.path), FILE);
}

TEST(PrivateFiles, PreferencesAreNotOpenedThroughALinkInTheDataFolder) {
  TempDir dir;
  const Victim victim(dir.Path() / "victim");
  const fs::path data = dir.Path() / "tavimo";
  ASSERT_TRUE(CreatePrivateFolder(data));
  fs::create_symlink(victim.path, data / "preferences.sqlite");
  {
    LogCapture log;
    TestWorldOptions options;
    options.dataDir = data;
    TestWorld world(options);
    world.GetEngine().Prefs().SetInt("Stars", 3);
    // The engine still starts and takes the value, but the flush has to report that it was not
    // stored.
    EXPECT_FALSE(world.GetEngine().Prefs().Flush());
    EXPECT_TRUE(log.Contains("ERROR: preferences cannot be stored in " + (data / "preferences.sqlite").string()));
  }
  // Looked at only after the world is gone, so writes made at shutdown would be caught too.
  EXPECT_EQ(victim.Text(), "kept");
  EXPECT_EQ(Mode(victim.path), FILE | fs::perms::group_read | fs::perms::others_read);
}

}  // namespace
