#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "backend/sdl/Desktop.h"
#include "support/Fifo.h"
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

// A started program gets each argument as it is (a path with a space stays one) and, once it has
// ended, is reaped by the next Reap: no zombie is left and no thread waited for it.
TEST(ChildProcesses, StartsAnArgumentVectorAndReapsTheProgramOnceItHasEnded) {
  testing_support::TempDir dir;
  testing_support::Fifo copied(dir.Path() / "copied here");
  backend::ChildProcesses children;
  const auto pid = children.Start({"/bin/cp", "/etc/os-release", copied.Path().string()});
  ASSERT_TRUE(pid);
  EXPECT_TRUE(copied.WaitFor("ID=")) << copied.Received();  // a line of os-release
  bool reaped = false;
  for (int i = 0; i < 1000 && !reaped; ++i) {
    children.Reap();
    reaped = ::kill(*pid, 0) != 0 && errno == ESRCH;  // a zombie would still answer
    if (!reaped) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(reaped);

  const auto missing = children.Start({"/nonexistent/program"});
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().message, std::strerror(ENOENT));
  EXPECT_FALSE(children.Start({}));
}

}  // namespace
