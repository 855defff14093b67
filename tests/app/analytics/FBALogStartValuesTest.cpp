/*
 * Runs the start-values report in a simulated app and reads the result back from the log, the
 * analytics service's recent events and the static helpers. The fixture clears process-wide state
 * around each test and gives its worlds one temporary data directory. A test first prepares the
 * preferences or the remote cache, then creates the component and moves simulated time on or fires
 * the settings event. That order matters, because the values must be in place before the code that
 * reads them runs.
 */
#include <gtest/gtest.h>

#include "app/launch/ProcessState.h"
#include "app/analytics/AMLogStartValues.h"
#include "app/analytics/FBA.h"
#include "app/analytics/FBALogStartValues.h"
#include "app/localization/MyLang.h"
#include "app/settings/AppVersion.h"
#include "app/settings/AppVersionHistory.h"
#include "app/settings/FBARemoteConfig.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "support/RemoteCache.h"
#include "support/TestWorld.h"

using namespace app;
using testing_support::TempDir;
using testing_support::TestWorld;

namespace {

class StartValuesTest : public ::testing::Test {
 protected:
  void SetUp() override { app::ResetProcessState(); }
  void TearDown() override { app::ResetProcessState(); }
  // The caller owns the world as a local, so it is destroyed before the fixture's directory that
  // it works in. Russian is the source of the expected "RU" and "Russian/RU".
  std::unique_ptr<TestWorld> World() {
    testing_support::TestWorldOptions options;
    options.dataDir = dir.Path();
    auto world = std::make_unique<TestWorld>(options);
    world->GetEngine().GetDeviceSettings().language = engine::SystemLanguage::Russian;
    return world;
  }
  TempDir dir;
  engine::LogCapture log;
};

TEST_F(StartValuesTest, AreReportedOnceFiveSecondsAfterTheFirstSceneStarted) {
  auto world = World();
  AppVersionHistory::InitAppVersionHistory();
  world->Create("StartValues")->AddComponent<FBALogStartValues>();
  // 4.9 seconds stops just short of the five-second delay; the further 0.2 makes 5.1 and crosses
  // it.
  world->Advance(4.9);
  EXPECT_FALSE(log.HasLine("### FBA Log StartValues"));
  world->Advance(0.2);
  ASSERT_EQ(log.Count("### FBA Log StartValues"), 1);
  const auto& event = FBA::Service().RecentEvents().back();
  EXPECT_EQ(event.name, "Start_Values");
  // Parameters are compared by position, so their order in the event counts too. On a first run
  // the history holds just the current version code.
  const std::vector<std::pair<std::string, std::string>> expected{
      {"AppVersion", TAVIMO_VERSION " GP"}, {"RunKind", "New Install"},
      {"AppVersionHistory", std::to_string(app::AppVersion::versionCode)},
      {"AppLanguage", "RU"},      {"SysLanguage", "Russian/RU"}, {"TestValue", "error"}};
  ASSERT_EQ(event.parameters.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(event.parameters[i].name, expected[i].first);
    EXPECT_EQ(std::get<std::string>(event.parameters[i].value), expected[i].second);
  }
  world->Step();
  EXPECT_EQ(world->GetEngine().Find("StartValues"), nullptr);  // done, it removes itself

  // The first scene loaded again: nothing is sent a second time.
  world->Create("StartValuesAgain")->AddComponent<FBALogStartValues>();
  world->Advance(6);
  EXPECT_EQ(log.Count("### FBA Log StartValues"), 1);
}

TEST_F(StartValuesTest, RunKindFollowsTheVersionHistory) {
  const std::string older = std::to_string(app::AppVersion::versionCode - 1);
  // With a current code of N, an empty list means a new install, "N-1" an update, and "N,N-1",
  // where the current code already leads, a regular run.
  const std::pair<std::string, const char*> cases[] = {
      {"", "New Install"}, {older, "Update"}, {std::to_string(app::AppVersion::versionCode) + "," + older, "Regular"}};
  for (const auto& [history, kind] : cases) {
    auto world = World();
    // The worlds of this loop share one data directory, so each case clears the preferences before
    // it sets its own history.
    world->GetEngine().Prefs().DeleteAll();
    if (!history.empty()) world->GetEngine().Prefs().SetString("AppVersionList", history);
    app::ResetProcessState();  // the next run of the app
    AppVersionHistory::InitAppVersionHistory();
    EXPECT_EQ(FBALogStartValues::RunKind(), kind) << history;
  }
}

TEST_F(StartValuesTest, TheAppMetricsSideLogsTheRemoteTestValueOnEveryUpdate) {
  testing_support::WriteRemoteCache(dir.Path() / FBARemoteConfig::CACHE_FILE, {{"TestValue", "hello"}});
  auto world = World();
  app::SetRemoteConfigUrl(testing_support::REMOTE_CONFIG_URL);
  world->Create("A")->AddComponent<AMLogStartValues>();
  world->Create("B")->AddComponent<AMLogStartValues>();
  // Two components exist when the update fires, yet the line must appear once, not twice.
  FBARemoteConfig::OnRemoteSettingsUpdated().Invoke();
  EXPECT_EQ(log.Count("* RS: TestValue == hello"), 1);
  EXPECT_EQ(FBALogStartValues::TestValue(), "hello");
}

}  // namespace
