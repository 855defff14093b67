/*
 * Runs the remote configuration component against a loopback HTTP server in a headless world, and
 * checks what it logs, when its event is raised, what MyRS then returns and what is left on disk.
 * The address has to be set before the component is added, because the fetch begins while
 * AddComponent runs; its outcome reaches log and listeners within the next Step. Service, settings
 * and listeners are process-wide, so the fixture resets them around each test, while the temporary
 * directory lasts for the whole test and can carry a cache from one simulated run into the next.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "app/launch/ProcessState.h"
#include "app/settings/FBARemoteConfig.h"
#include "app/settings/MyRS.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestWorld.h"

using namespace app;
using testing_support::LoopbackHttpServer;
using testing_support::TempDir;
using testing_support::TestWorld;
using testing_support::TestWorldOptions;

namespace {

class FBARemoteConfigTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { app::ResetProcessState(); }
  // A new process: nothing in memory, the same data directory.
  static void Reset() {
    app::ResetProcessState();
    // With an interval of zero, a cache left by an earlier run cannot hold back the next fetch;
    // the throttling test raises it again for itself.
    SetRemoteConfigFetchIntervalSecs(0);
  }
  // Without an argument the world uses the fixture's directory, so two worlds made in one test see
  // the same saved files.
  std::unique_ptr<TestWorld> World(std::filesystem::path dataDir = {}) {
    TestWorldOptions options;
    options.dataDir = dataDir.empty() ? dir.Path() : dataDir;
    return std::make_unique<TestWorld>(options);
  }
  // Gives the first match, or an empty string when there is none. Callers that cut off the prefix
  // with substr rely on a match: on an empty string substr throws std::out_of_range, which also
  // fails the test.
  static std::string LineStartingWith(const engine::LogCapture& log, std::string_view prefix) {
    for (const auto& line : log.Lines())
      if (line.starts_with(prefix)) return line;
    return {};
  }

  TempDir dir;
};

TEST_F(FBARemoteConfigTest, AFetchedValueIsAnnouncedOnTheMainThreadAndCountsAsServerValueInTheNextRun) {
  LoopbackHttpServer server({{"/config.json", {200, R"({"StudyCardsBetweenInterstitials": "7", "ParentalGate": false})"}}});
  SetRemoteConfigUrl(server.Url("/config.json"));
  engine::LogCapture log;
  {
    // This scope is the first run: its world is destroyed before Reset clears the process state
    // for the second.
    auto world = World();
    std::thread::id raisedOn;
    int raised = 0;
    FBARemoteConfig::OnRemoteSettingsUpdated().AddListener([&] {
      raisedOn = std::this_thread::get_id();
      ++raised;
    });
    world->Create("Remote")->AddComponent<FBARemoteConfig>();
    EXPECT_TRUE(log.HasLine("FBARemoteConfig.Awake()"));
    EXPECT_TRUE(log.HasLine("Fetching data..."));
    world->Step();  // the fetch ends before the frame begins
    ASSERT_EQ(raised, 1);
    EXPECT_EQ(raisedOn, std::this_thread::get_id());
    EXPECT_TRUE(log.HasLine("FBARemoteConfigInit: Fetch completed successfully!"));
    EXPECT_NE(LineStartingWith(log, "FBARemoteConfigInit: Remote data loaded and ready (last fetch time 20"), "");
    // The handler ran on another thread than the frames and the wait.
    const std::string mainThread = LineStartingWith(log, "@ Main Thread: ").substr(15);
    // The substr offsets are the lengths of the prefixes, 15, 31 and 24 characters, so only the
    // thread numbers are compared. Changing a log text means changing its offset too.
    EXPECT_EQ(LineStartingWith(log, "@ WaitForFetchComplete Thread: ").substr(31), mainThread);
    EXPECT_NE(LineStartingWith(log, "@ FetchComplete Thread: ").substr(24), mainThread);
    // The server sends the text "7" and it is read as a number; the default of 12 differs, so a
    // lost value would show.
    EXPECT_EQ(MyRS::GetInt("StudyCardsBetweenInterstitials", 12), 7);
    // Compared for equality over all permission bits: the owner may read and write, and any right
    // for group or others fails.
    EXPECT_EQ(std::filesystem::status(dir.Path() / "cache" / FBARemoteConfig::CACHE_FILE).permissions() & std::filesystem::perms::mask,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    world->Step(5);
    EXPECT_EQ(raised, 1);
  }
  Reset();
  SetRemoteConfigUrl(server.Url("/config.json"));  // the next run asks the same server
  // No component is added and no frame is stepped in this world, so the values come from what the
  // first run stored. The default of true below differs from the stored false.
  auto next = World();
  EXPECT_TRUE(FBARemoteConfig::HasRemoteKey("ParentalGate"));
  EXPECT_FALSE(MyRS::GetBool("ParentalGate", true));
  EXPECT_TRUE(log.HasLine("* RS:> ParentalGate == False"));
}

// The log has the same general text for each failure, so `reason` is looked up as a part of the
// service's own error text.
struct FailedFetchCase {
  const char* name;
  LoopbackHttpServer::Response response;
  const char* reason;
};

TEST_F(FBARemoteConfigTest, AFailedFetchIsLoggedNeverAnnouncedAndKeepsTheDefaults) {
  // Each case is stopped at a different check: the status, the parsing, the type of the top value,
  // and the size. The last body is well-formed JSON, but its 70 * 1024 = 71680 characters exceed
  // the limit of 65536 bytes.
  const FailedFetchCase cases[] = {
      {"missing", {404, "not here"}, "HTTP status 404"},
      {"garbage", {200, "<html>\x01\x02 garbage"}, "not JSON"},
      {"array", {200, "[1, 2, 3]"}, "not a JSON object"},
      {"huge", {200, "{\"k\": \"" + std::string(70 * 1024, 'x') + "\"}"}, "larger than 65536 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    LoopbackHttpServer server({{"/config.json", c.response}});
    SetRemoteConfigUrl(server.Url("/config.json"));
    engine::LogCapture log;
    auto world = World();
    int raised = 0;
    FBARemoteConfig::OnRemoteSettingsUpdated().AddListener([&] { ++raised; });
    world->Create("Remote")->AddComponent<FBARemoteConfig>();
    world->Step();  // the fetch ends before the frame begins
    ASSERT_TRUE(log.HasLine("FBARemoteConfigInit: Fetch failed for unknown reason"));
    EXPECT_TRUE(log.HasLine("FBARemoteConfigInit: Fetch encountered an error."));
    EXPECT_NE(FBARemoteConfig::Service().Info().error.find(c.reason), std::string::npos) << FBARemoteConfig::Service().Info().error;
    world->Step(10);
    EXPECT_EQ(raised, 0);
    // "k" is the key in the oversized body, so getting the default 3 shows that nothing of it was
    // taken over.
    EXPECT_EQ(MyRS::GetInt("k", 3), 3);
  }
}

TEST_F(FBARemoteConfigTest, AThrottledFetchLogsTheThrottleEndAndAsksNoServer) {
  // A fetch 60 seconds ago under an interval of 3600 leaves about 3540 seconds of throttling,
  // ample time for the test to run.
  const auto recent = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count() - 60;
  LoopbackHttpServer server({{"/config.json", {200, "{}"}}});
  // The file has to exist before the world is made, and it names the same address that is set
  // below. It lies directly in the data directory, not in the "cache" folder where the other tests
  // look for the saved file.
  std::ofstream(dir.Path() / "remote_config.json")
      << R"({"url": ")" << server.Url("/config.json") << R"(", "values": {"A": "1"}, "fetchTimeUnixSecs": )" << recent
      << "}";
  SetRemoteConfigUrl(server.Url("/config.json"));
  SetRemoteConfigFetchIntervalSecs(3600);
  engine::LogCapture log;
  auto world = World();
  int raised = 0;
  FBARemoteConfig::OnRemoteSettingsUpdated().AddListener([&] { ++raised; });
  world->Create("Remote")->AddComponent<FBARemoteConfig>();
  world->Step();  // the fetch ends before the frame begins
  ASSERT_NE(LineStartingWith(log, "FBARemoteConfigInit: Fetch throttled until "), "");
  // Formatted by the service's own function, so the comparison depends on neither time zone nor
  // date layout.
  const std::string expected = services::RemoteConfigService::FormatTime(
      std::chrono::system_clock::time_point(std::chrono::seconds(recent + 3600)));
  EXPECT_TRUE(log.HasLine("FBARemoteConfigInit: Fetch throttled until " + expected));
  world->Step(10);
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(server.Requests(), 0);
  EXPECT_EQ(MyRS::GetInt("A", 0), 1);  // the cached values still count
}

TEST_F(FBARemoteConfigTest, ASecondComponentLogsItsCreationButStartsNoSecondFetch) {
  LoopbackHttpServer server({{"/config.json", {200, R"({"A": "1"})"}}});
  SetRemoteConfigUrl(server.Url("/config.json"));
  engine::LogCapture log;
  auto world = World();
  int raised = 0;
  FBARemoteConfig::OnRemoteSettingsUpdated().AddListener([&] { ++raised; });
  world->Create("First")->AddComponent<FBARemoteConfig>();
  EXPECT_FALSE(FBARemoteConfig::IsFirstStart());
  world->Step();  // the fetch ends before the frame begins
  ASSERT_EQ(raised, 1);
  world->Create("Second")->AddComponent<FBARemoteConfig>();
  world->Step(10);
  EXPECT_EQ(log.Count("FBARemoteConfig.Awake()"), 2);
  EXPECT_EQ(log.Count("Fetching data..."), 1);
  // Both components log this line from the thread that runs the test, hence the same number twice.
  EXPECT_EQ(log.Count("@ Main Thread: " + std::to_string(CurrentThreadNumber())), 2);
  EXPECT_EQ(server.Requests(), 1);
  EXPECT_EQ(FBARemoteConfig::OnRemoteSettingsUpdated().ListenerCount(), 1);  // the same event, its listener kept
}

TEST_F(FBARemoteConfigTest, FreshValuesAreAnnouncedAlsoAfterTheScreenThatAskedForThemWasLeft) {
  LoopbackHttpServer server({{"/config.json", {200, R"({"A": "1"})"}}});
  SetRemoteConfigUrl(server.Url("/config.json"));
  auto world = World();
  engine::Engine& engine = world->GetEngine();
  engine.RegisterScene(0, "Menu", [](engine::Scene& scene) { scene.CreateObject("FBARemoteConfig")->AddComponent<FBARemoteConfig>(); });
  engine.RegisterScene(1, "Study", [](engine::Scene&) {});
  int raised = 0;
  FBARemoteConfig::OnRemoteSettingsUpdated().AddListener([&] { ++raised; });
  engine.LoadSceneNow(0);
  // No frame has run since the first scene was loaded, so the result is still undelivered when
  // that scene is left.
  engine.LoadSceneNow(1);  // before the fetch has ended
  world->Step();
  EXPECT_EQ(raised, 1);
  engine.LoadSceneNow(0);  // a second component, no second fetch
  world->Step(3);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(server.Requests(), 1);
  // The component of the first visit outlived both scene changes, and the second visit added
  // another.
  EXPECT_EQ(engine.FindObjectsOfType<FBARemoteConfig>().size(), 2u);
}

TEST_F(FBARemoteConfigTest, TextFromTheServerThatIsNotValidUtf8IsCachedAsValidJson) {
  LoopbackHttpServer server({{"/config.json", {200, "{\"Name\": \"Bad \xFF byte, lone \\ud800 half\"}"}}});
  SetRemoteConfigUrl(server.Url("/config.json"));
  auto world = World();
  world->Create("Remote")->AddComponent<FBARemoteConfig>();
  world->Step();
  const std::string expected = "Bad " + std::string(engine::REPLACEMENT_CHARACTER) + " byte, lone " +
                               std::string(engine::REPLACEMENT_CHARACTER) + " half";
  EXPECT_EQ(MyRS::GetStr("Name", ""), expected);
  std::ifstream in(dir.Path() / "cache" / FBARemoteConfig::CACHE_FILE, std::ios::binary);
  const std::string cache(std::istreambuf_iterator<char>(in), {});
  // ValidUtf8 returning its input unchanged means that there was nothing to replace in the file.
  EXPECT_EQ(engine::ValidUtf8(cache), cache);
  const auto document = engine::Json::Parse(cache);
  ASSERT_TRUE(document) << cache;
  EXPECT_EQ((*document)["values"]["Name"].AsString(), expected);
}

TEST_F(FBARemoteConfigTest, AnUnwritableDataDirectoryIsReportedOnceAndTheValuesLiveOnInMemory) {
  // A regular file takes the place of the directory, so nothing can be created beneath it.
  std::ofstream(dir.Path() / "blocked") << "a file where the data folder should be";
  LoopbackHttpServer server({{"/config.json", {200, R"({"A": "5"})"}}});
  SetRemoteConfigUrl(server.Url("/config.json"));
  engine::LogCapture log;
  auto world = World(dir.Path() / "blocked");
  int raised = 0;
  FBARemoteConfig::OnRemoteSettingsUpdated().AddListener([&] { ++raised; });
  world->Create("Remote")->AddComponent<FBARemoteConfig>();
  world->Step();  // the fetch ends before the frame begins
  ASSERT_EQ(raised, 1);
  int reports = 0;
  // Each comparison adds 0 or 1, which counts the matching lines; the text is searched for
  // anywhere in a line.
  for (const auto& line : log.Lines()) reports += line.find("remote values cannot be saved") != std::string::npos;
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(MyRS::GetInt("A", 0), 5);
}

TEST_F(FBARemoteConfigTest, WithoutAnAddressEveryFetchFailsAsWithoutNetwork) {
  engine::LogCapture log;
  auto world = World();
  world->Create("Remote")->AddComponent<FBARemoteConfig>();
  world->Step();  // the fetch ends before the frame begins
  ASSERT_TRUE(log.HasLine("FBARemoteConfigInit: Fetch failed for unknown reason"));
  // The log reads as for any other failed fetch; only the service's error text tells that no
  // address was set.
  EXPECT_EQ(FBARemoteConfig::Service().Info().error, "no remote configuration address");
}

}  // namespace
