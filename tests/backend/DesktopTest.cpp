#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "backend/sdl/Desktop.h"
#include "support/TestWorld.h"

namespace {

// The opener is started with the link as its one argument, with no shell between: a stand-in
// opener writes how many arguments it got and the first one into a pipe that the test reads.
TEST(DesktopOpener, PassesTheLinkAsOneArgumentWithoutAShell) {
  testing_support::TempDir dir;
  const std::filesystem::path pipe = dir.Path() / "arguments";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::filesystem::path opener = dir.Path() / "opener";
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << pipe.string() << "'\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

  const std::string link = "https://a.example/a b\"c'd;$(touch " + (dir.Path() / "ran").string() + ")`x`";
  backend::DesktopOpener desktop(opener.string());
  ASSERT_TRUE(desktop.Open(link));
  std::ifstream in(pipe);  // opens once the opener writes, and ends when it is done
  const std::string received{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(received, "1|" + link);
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "ran"));
  desktop.Reap();
}

TEST(DesktopOpener, ReportsAnOpenerThatCannotStart) {
  backend::DesktopOpener desktop("/nonexistent/opener");
  EXPECT_FALSE(desktop.Open("https://a.example/"));
}

}  // namespace
