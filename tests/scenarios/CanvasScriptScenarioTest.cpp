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

constexpr int GALLERY_SCENE = 90;

// A script presses the gallery's canvas drop-down by name: its options exist only while its list
// is open, and choosing one closes the list again, so the last tap finds nothing.
TEST(CanvasScriptScenario, AScriptOpensACanvasDropDownByNameAndChoosesAnOption) {
  TempDir dir;
  ASSERT_TRUE(fs::exists(TavimoProcess::Content(dir.Path()) / "Atlases")) << "needs the content tree";
  const fs::path script = dir.Path() / "script.txt";
  std::ofstream(script) << "wait 0.5\n"
                           "tap Language drop-down\n"
                           "tap Item 3: Deutsch\n"
                           "wait 0.2\n"
                           "tap Item 3: Deutsch\n";
  const fs::path logPath = dir.Path() / "log.txt";
  const auto result = RunTavimo({"--headless", "--assets", TavimoProcess::Content(dir.Path()).string(), "--data-dir",
                                 (dir.Path() / "data").string(), "--scene", std::to_string(GALLERY_SCENE), "--script",
                                 script.string(), "--log", logPath.string()},
                                dir.Path());
  const std::string log = ReadFile(logPath);
  EXPECT_EQ(result.exitCode, 3) << result.err;
  EXPECT_EQ(Count(log, "script:3:"), 0) << log;
  EXPECT_EQ(Count(log, "script:5: no object named Item 3: Deutsch"), 1) << log;
}

}  // namespace
