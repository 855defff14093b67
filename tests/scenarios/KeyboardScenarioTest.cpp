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

// The lock offer of the first settings visit wants a grown-up's hold: by keyboard a quick Return
// answers nothing, as a tap does, and Return held as long as a finger would be answers it.
TEST(KeyboardScenario, TheSettingsLockOfferAnswersOnlyAHeldReturn) {
  TempDir dir;
  const fs::path script = dir.Path() / "script.txt";
  std::ofstream(script) << "wait 0.5\ntap buttonLanguage\nwait 1\nkey tab\nkey enter\nwait 0.5\nkey enter 2.5\nwait 1\n";
  const fs::path log = dir.Path() / "log.txt";
  const auto result = RunTavimo({"--headless", "--assets", TavimoProcess::Content(dir.Path()).string(), "--data-dir",
                                 (dir.Path() / "data").string(), "--script", script.string(), "--log", log.string()},
                                dir.Path());
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::string run = ReadFile(log);
  EXPECT_EQ(Count(run, "* Settings lock offered"), 1);
  EXPECT_EQ(Count(run, "* Settings lock offer: "), 1) << "answered once, by the hold";
  EXPECT_EQ(Count(run, "* Settings lock offer: locked"), 1);
}

}  // namespace
