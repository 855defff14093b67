#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TavimoProcess.h"
#include "engine/PreferenceStore.h"
#include "support/TestWorld.h"

using scenarios::Count;
using scenarios::ReadFile;
using scenarios::RunTavimo;
using scenarios::TavimoProcess;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

// The sound warning that opens at the first start when nothing can be heard (here: the sound
// set to 0) closes by keyboard alone, with Return (Close is its default) or with Escape, and
// the menu beneath takes taps again.
TEST(KeyboardScenario, TheSoundWarningClosesWithReturnOrEscape) {
  for (const char* key : {"enter", "back"}) {
    SCOPED_TRACE(key);
    TempDir dir;
    const fs::path data = dir.Path() / "data";
    {
      engine::PreferenceStore store(data / "preferences.sqlite");
      store.SetFloat("Sound", 0);
      ASSERT_TRUE(store.Flush());
    }
    const fs::path script = dir.Path() / "script.txt";
    std::ofstream(script) << "wait 1.5\ntap AnimalsHome\nwait 1\nkey " << key << "\nwait 1\ntap AnimalsHome\nwait 2\n";
    const fs::path log = dir.Path() / "log.txt";
    const auto result = RunTavimo({"--headless", "--assets", TavimoProcess::Content(dir.Path()).string(), "--data-dir",
                                   data.string(), "--script", script.string(), "--log", log.string()},
                                  dir.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string run = ReadFile(log);
    ASSERT_EQ(Count(run, "ShowHideMuteSwitchWarning, isMuted = True"), 1);
    // The first tap met the warning; the one after the key opened the set.
    EXPECT_EQ(Count(run, "### FBA.LogScreen: Study"), 1);
    EXPECT_LT(run.find("ShowHideMuteSwitchWarning"), run.find("### FBA.LogScreen: Study"));
  }
}

}  // namespace
