/*
 * Checks how installed products are found and started on a desktop through .desktop entries. The
 * fixture points the XDG variables at a temporary tree, Entry writes files into it, and FindEntry
 * searches its application folders. Launch then reads the Exec line, splits it into arguments and
 * passes them to a function the test supplies, so no program runs. The last test covers the
 * splitting alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/ads/DesktopEntry.h"
#include "app/ads/DesktopInstalledApps.h"
#include "support/TestWorld.h"

using app::DesktopEntry;
using app::DesktopInstalledApps;

namespace {

// Points the XDG folders at a temporary tree for the test's lifetime.
class DesktopFolders : public ::testing::Test {
 protected:
  // The old values have to be kept before the first setenv, or TearDown would restore the
  // temporary paths.
  void SetUp() override {
    Keep("XDG_DATA_HOME");
    Keep("XDG_DATA_DIRS");
    ::setenv("XDG_DATA_HOME", (root.Path() / "home").c_str(), 1);
    ::setenv("XDG_DATA_DIRS", ((root.Path() / "a").string() + ":" + (root.Path() / "b").string()).c_str(), 1);
  }
  // A variable that was not set before is removed again, because an empty value is not the same as
  // none.
  void TearDown() override {
    for (const auto& [name, value] : saved)
      if (value) ::setenv(name.c_str(), value->c_str(), 1);
      else ::unsetenv(name.c_str());
  }
  // The value is copied into a string, since a later setenv may invalidate the pointer from
  // getenv.
  void Keep(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }
  std::filesystem::path Entry(const std::string& folder, const std::string& name, const std::string& text) {
    const auto dir = root.Path() / folder / "applications";
    std::filesystem::create_directories(dir);
    const auto path = dir / (name + ".desktop");
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the path is returned.
    std::ofstream(path) << text;
    return path;
  }

  testing_support::TempDir root;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(DesktopFolders, AProductIsInstalledWhenAnyApplicationFolderHasItsEntry) {
  DesktopInstalledApps apps;
  EXPECT_FALSE(apps.IsInstalled("com.quandrel.Kirrun"));
  Entry("b", "com.quandrel.Kirrun", "[Desktop Entry]\nExec=kirrun\n");
  EXPECT_TRUE(apps.IsInstalled("com.quandrel.Kirrun"));
  EXPECT_EQ(DesktopInstalledApps::FindEntry("com.quandrel.Kirrun"), root.Path() / "b/applications/com.quandrel.Kirrun.desktop");
  // The user's own folder wins over the system folders, even though the entry in b was there
  // first.
  Entry("home", "com.quandrel.Kirrun", "[Desktop Entry]\nExec=mine\n");
  EXPECT_EQ(DesktopInstalledApps::FindEntry("com.quandrel.Kirrun"), root.Path() / "home/applications/com.quandrel.Kirrun.desktop");
}

TEST_F(DesktopFolders, ANameThatIsNoPackageNameFindsNothing) {
  Entry("a", "evil", "[Desktop Entry]\nExec=x\n");
  // Refused for their form: slashes, an empty name, a leading dot or dash, and a semicolon.
  for (const char* name : {"../a/applications/evil", "a/b", "", ".hidden", "-x", "com.quandrel.Kirrun;rm"})
    EXPECT_FALSE(DesktopInstalledApps::FindEntry(name)) << name;
}

TEST_F(DesktopFolders, LaunchingHandsTheExecLineToThePlatformAsAnArgumentVector) {
  std::vector<std::vector<std::string>> started;
  // Captured by reference, so the assignment further down changes what the next launch returns. As
  // created here it means success.
  engine::Result<void> outcome;
  DesktopInstalledApps apps([&](const std::vector<std::string>& argv) {
    started.push_back(argv);
    return outcome;
  });
  const std::string pipe = (root.Path() / "started here").string();
  Entry("a", "com.quandrel.Solvey",
        "# comment\n[Desktop Entry]\nName=Solvey\nExec=/bin/cp /etc/os-release \"" + pipe +
            "\" %U\n[Desktop Action new]\nExec=/bin/false\n");
  EXPECT_TRUE(apps.Launch("com.quandrel.Solvey"));
  // The quoted path stays one argument despite its space, %U is gone, and the Exec line of the
  // action group is not used.
  EXPECT_EQ(started, (std::vector<std::vector<std::string>>{{"/bin/cp", "/etc/os-release", pipe}}));
  outcome = engine::Error{"", 0, "No such file or directory"};
  const auto failed = apps.Launch("com.quandrel.Solvey");
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().message, "No such file or directory");

  const auto noEntry = apps.Launch("com.quandrel.Nothing");
  ASSERT_FALSE(noEntry);
  EXPECT_EQ(noEntry.error().message, "no desktop entry");
  Entry("a", "com.quandrel.NoExec", "[Desktop Entry]\nName=x\n");
  const auto noExec = apps.Launch("com.quandrel.NoExec");
  ASSERT_FALSE(noExec);
  EXPECT_TRUE(noExec.error().message.starts_with("no Exec line"));
  EXPECT_EQ(started.size(), 2u);  // neither reached the platform
}

TEST(DesktopEntry, TheExecLineSplitsByTheQuotingRulesAndDropsFieldCodes) {
  struct Case {
    const char* exec;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"app", {"app"}},
      {"app --flag  %U", {"app", "--flag"}},
      {"app %f%u arg", {"app", "arg"}},
      {"\"/opt/my app/run\" \"a \\\"b\\\" \\$HOME \\\\\"", {"/opt/my app/run", "a \"b\" $HOME \\"}},
      {"app 100%%", {"app", "100%"}},
      {"app \"\"", {"app", ""}},
      {"app $(rm -rf x) ;ls", {"app", "$(rm", "-rf", "x)", ";ls"}},
  };
  // A word made only of field codes disappears, while a quoted empty text stays as an empty
  // argument. The characters $( and ; are plain text here, because no shell reads the line.
  for (const Case& c : cases) EXPECT_EQ(DesktopEntry::SplitExec(c.exec), c.args) << c.exec;
  // An unclosed quote gives no result, and neither does a line with no program left once its field
  // codes are dropped.
  EXPECT_EQ(DesktopEntry::SplitExec("app \"open"), std::nullopt);
  EXPECT_EQ(DesktopEntry::SplitExec("%U"), std::nullopt);
}

}  // namespace
