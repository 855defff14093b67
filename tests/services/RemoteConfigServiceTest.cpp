/*
 * Checks the values the program takes from a remote server: how their text is read as a number or
 * yes/no, how a JSON document is turned into texts, and how the service fetches, activates and
 * caches them. A service reads its cache when it is built, a fetch reports its outcome from a
 * worker thread, and Activate() puts a completed fetch into force. GetValue() then tells by its
 * source where a value came from. The service tests share a temporary folder per test, so a cache
 * written by hand or by one service is found by the next. Fetches are answered by a loopback
 * server or stopped early by an HTTP library that does not exist.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <future>

#include "engine/Json.h"
#include "engine/Log.h"
#include "services/RemoteConfigService.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestWorld.h"

using services::ParseRemoteDocument;
using services::RemoteConfigService;
using services::RemoteConfigSettings;
using services::RemoteValue;
using testing_support::TempDir;

namespace {

struct IntCase {
  const char* text;
  std::optional<std::int64_t> expected;  // nothing: raises
};

TEST(RemoteValue, ReadsWholeNumbersAndRejectsEverythingElse) {
  // Spaces around the number and a plus sign are accepted, and so is the largest 64-bit value.
  // Twenty nines are out of range and must fail instead of being cut to fit. The whole text has to
  // be a number: "12abc" does not give 12, nor "1e3" 1000.
  const IntCase cases[] = {
      {"7", 7},           {" 42 ", 42},   {"+5", 5},        {"-12", -12}, {"9223372036854775807", INT64_MAX},
      {"abc", {}},        {"", {}},       {"1.5", {}},      {"12abc", {}}, {"99999999999999999999", {}},
      {"1e3", {}},
  };
  for (const auto& c : cases) {
    const RemoteValue value(c.text, RemoteValue::Source::Remote);
    const auto whole = value.AsInt64();
    // Fatal, because the value is read below whenever one is expected.
    ASSERT_EQ(whole.has_value(), c.expected.has_value()) << c.text;
    if (c.expected) {
      EXPECT_EQ(*whole, *c.expected) << c.text;
    }
  }
}

TEST(RemoteValue, ReadsYesNoFromTrueFalseAndOneZeroOnly) {
  // Upper and lower case and outer spaces make no difference. Numbers other than 0 and 1 are
  // refused, so "2" is not taken as yes.
  const std::pair<const char*, std::optional<bool>> cases[] = {
      {"true", true}, {"TRUE", true}, {"1", true}, {"false", false}, {" False ", false}, {"0", false},
      {"yes", {}},    {"2", {}},      {"", {}},
  };
  for (const auto& [text, expected] : cases) {
    const RemoteValue value(text, RemoteValue::Source::Remote);
    const auto yesNo = value.AsBool();
    ASSERT_EQ(yesNo.has_value(), expected.has_value()) << text;
    if (expected) {
      EXPECT_EQ(*yesNo, *expected) << text;
    }
  }
}

TEST(RemoteValue, NamesTheTextInItsParseError) {
  const auto whole = RemoteValue("abc", RemoteValue::Source::Remote).AsInt64();
  ASSERT_FALSE(whole);
  EXPECT_EQ(whole.error().message, "\"abc\" is not a whole number");
}

TEST(RemoteDocument, KeepsTextsNumbersAndYesNoAsTextAndSkipsOtherTypes) {
  std::vector<std::string> skipped;
  // Numbers and yes/no values come back as text, so 7 becomes "7" and true becomes "true". Null,
  // arrays and objects have no such form; their names are handed out through the second argument
  // and the rest of the document is still used.
  auto values = ParseRemoteDocument(
      R"({"a": "x", "b": 7, "c": true, "d": 1.5, "e": null, "f": [1], "g": {"h": 1}, "i": 1e300})", &skipped);
  ASSERT_TRUE(values);
  EXPECT_EQ(values->at("a"), "x");
  EXPECT_EQ(values->at("b"), "7");
  EXPECT_EQ(values->at("c"), "true");
  EXPECT_EQ(values->at("d"), "1.5");
  EXPECT_EQ(skipped, (std::vector<std::string>{"e", "f", "g"}));
  // A huge number stays a number text that no whole-number read accepts.
  EXPECT_FALSE(RemoteValue(values->at("i"), RemoteValue::Source::Remote).AsInt64());
}

TEST(RemoteDocument, RejectsAnythingButAJsonObject) {
  // The first two are valid JSON but not objects. The others are not JSON at all: a web page, an
  // object cut off in the middle and an empty body.
  for (const char* body : {"[1, 2]", "\"text\"", "<html>oops</html>", "{\"a\": ", ""}) {
    const auto values = ParseRemoteDocument(body);
    ASSERT_FALSE(values) << body;
    EXPECT_FALSE(values.error().message.empty()) << body;
  }
}

class RemoteConfigServiceTest : public ::testing::Test {
 protected:
  TempDir dir;
  // No address is set, so a fetch with these settings alone fails. The interval of 0 keeps an
  // earlier fetch from holding off the next one; the tests about throttling set 3600 themselves.
  RemoteConfigSettings Settings() {
    RemoteConfigSettings settings;
    settings.cacheFile = dir.Path() / "remote_config.json";
    settings.minimumFetchIntervalSecs = 0;
    return settings;
  }
  // Turns the callback into an ordinary call that returns the outcome. `thread`, if given,
  // receives the id of the thread on which the callback ran.
  static RemoteConfigService::Outcome FetchAndWait(RemoteConfigService& service, std::thread::id* thread = nullptr) {
    std::promise<std::pair<RemoteConfigService::Outcome, std::thread::id>> done;
    // The 0 does not lift the minimum interval of the settings: the throttling tests come through
    // here as well and are still held off.
    service.FetchAsync(0, [&](RemoteConfigService::Outcome o) { done.set_value({o, std::this_thread::get_id()}); });
    auto future = done.get_future();
    // A fetch that takes longer fails the test, but get() below goes on waiting. It has to, since
    // the callback refers to `done` on this stack frame.
    EXPECT_EQ(future.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    auto [outcome, id] = future.get();
    if (thread) *thread = id;
    return outcome;
  }
};

TEST_F(RemoteConfigServiceTest, FailsEveryFetchOnAWorkerThreadWithoutAnAddress) {
  RemoteConfigService service(Settings());
  // A fetch without an address could fail at once in the caller; the test demands that even this
  // outcome arrives from another thread.
  std::thread::id thread;
  EXPECT_EQ(FetchAndWait(service, &thread), RemoteConfigService::Outcome::Faulted);
  EXPECT_NE(thread, std::this_thread::get_id());
  const auto info = service.Info();
  EXPECT_EQ(info.lastFetchStatus, RemoteConfigService::FetchStatus::Failure);
  EXPECT_EQ(info.lastFetchFailureReason, RemoteConfigService::FailureReason::Error);
  EXPECT_EQ(info.error, "no remote configuration address");
}

TEST_F(RemoteConfigServiceTest, FailsEveryFetchWithOneErrorLineWhenTheHttpLibraryCannotBeOpened) {
  RemoteConfigSettings settings = Settings();
  // Plain HTTP to this machine is allowed, so the fetch gets past the address check and as far as
  // loading the library.
  settings.url = "http://127.0.0.1:9/config.json";
  settings.httpLibrary = "libtavimo-no-such-http.so";
  engine::LogCapture log;
  RemoteConfigService service(settings);
  // Both attempts must report the error through Info(), while the log may name the missing library
  // only once for the service.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(FetchAndWait(service), RemoteConfigService::Outcome::Faulted);
    const auto info = service.Info();
    EXPECT_EQ(info.lastFetchStatus, RemoteConfigService::FetchStatus::Failure);
    EXPECT_EQ(info.lastFetchFailureReason, RemoteConfigService::FailureReason::Error);
    EXPECT_NE(info.error.find("cannot load the HTTP library libtavimo-no-such-http.so"), std::string::npos)
        << info.error;
  }
  const auto lines = log.Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.find("cannot load the HTTP library") != std::string::npos; }),
            1);
}

TEST_F(RemoteConfigServiceTest, AsksOnlyHttpsServersOrPlainHttpOnThisMachine) {
  const std::pair<const char*, bool> cases[] = {
      {"http://example.com/config.json", false},
      {"http://127.0.0.1@example.com/config.json", false},
      {"http://127.0.0.1.example.com/config.json", false},
      {"http://128.0.0.1/config.json", false},
      {"ftp://127.0.0.1/config.json", false},
      {"file:///etc/passwd", false},
      {"gopher://example.com/", false},
      {"https://example.invalid/config.json", true},
      {"HTTPS://example.invalid/config.json", true},
      {"http://127.0.0.1:9/config.json", true},
      {"http://127.1.2.3/config.json", true},
      {"http://localhost:9/config.json", true},
      {"http://[::1]:9/config.json", true},
  };
  for (const auto& [url, allowed] : cases) {
    RemoteConfigSettings settings = Settings();
    settings.url = url;
    settings.httpLibrary = "libtavimo-no-such-http.so";  // an allowed address gets as far as the library
    RemoteConfigService service(settings);
    EXPECT_EQ(FetchAndWait(service), RemoteConfigService::Outcome::Faulted) << url;
    const std::string error = service.Info().error;
    // Every case ends as Faulted, so the error text has to tell an address that was refused from
    // one that was let through and then failed on the library.
    EXPECT_EQ(error.starts_with("remote values are fetched over https only"), !allowed) << url << ": " << error;
  }
}

TEST_F(RemoteConfigServiceTest, NeverFollowsARedirectToPlainHttp) {
  testing_support::LoopbackHttpServer server({{"/config.json", {200, R"({"ParentalGate": false})"}}});
  // The target is an address of the running server, so this route can only be added once the
  // server exists. That address may be fetched directly, as other tests do, so a failure here is
  // due to the redirect.
  server.AddRoute("/moved", {302, "", server.Url("/config.json")});
  RemoteConfigSettings settings = Settings();
  settings.url = server.Url("/moved");
  RemoteConfigService service(settings);
  EXPECT_EQ(FetchAndWait(service), RemoteConfigService::Outcome::Faulted);
  // Only /moved was asked for; a second request would mean that the redirect was followed.
  EXPECT_EQ(server.Requests(), 1);
  EXPECT_EQ(service.Info().lastFetchStatus, RemoteConfigService::FetchStatus::Failure);
  // A failed fetch leaves nothing to activate, so ParentalGate stays without a value.
  EXPECT_FALSE(service.Activate());
  EXPECT_EQ(service.GetValue("ParentalGate").GetSource(), RemoteValue::Source::Static);
}

TEST_F(RemoteConfigServiceTest, CountsCachedValuesAsServerValuesAndDefaultsAsDefaults) {
  // The cache names the same address as the settings below; with another one its values would not
  // count.
  std::ofstream(dir.Path() / "remote_config.json")
      << R"({"url": "https://config.example/tavimo.json", "fetchTimeUnixSecs": 100, "values": {"A": "5", "B": 3}})";
  RemoteConfigSettings settings = Settings();
  settings.url = "https://config.example/tavimo.json";
  RemoteConfigService service(settings);
  service.SetDefaults({{"C", "x"}});
  EXPECT_EQ(service.GetValue("A").GetSource(), RemoteValue::Source::Remote);
  EXPECT_EQ(*service.GetValue("A").AsInt64(), 5);
  // Static is the source of a name that has neither a server value nor a default. The cached B
  // ends there although a fetched document may hold numbers, because the cache is expected to hold
  // texts.
  EXPECT_EQ(service.GetValue("B").GetSource(), RemoteValue::Source::Static);  // not a text: ignored
  EXPECT_EQ(service.GetValue("C").GetSource(), RemoteValue::Source::Default);
  EXPECT_EQ(service.GetValue("D").GetSource(), RemoteValue::Source::Static);
}

TEST_F(RemoteConfigServiceTest, IgnoresACachedFetchTimeBeyondTheThrottlePeriodButKeepsTheValues) {
  const auto nowSecs =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  // The interval is 3600 s. A fetch 60 s ago holds off the next one, and so does a time 3000 s
  // ahead, which is still within the interval. At 3700 s ahead the time is ignored, so the service
  // asks and meets the missing library, which gives Error. The times are texts so that they go
  // into the file as written; 9.3e18 is just above the largest signed 64-bit number, about
  // 9.22e18.
  const std::pair<std::string, RemoteConfigService::FailureReason> cases[] = {
      {std::to_string(nowSecs - 60), RemoteConfigService::FailureReason::Throttled},
      {std::to_string(nowSecs + 3000), RemoteConfigService::FailureReason::Throttled},
      {std::to_string(nowSecs + 3700), RemoteConfigService::FailureReason::Error},
      {std::to_string(nowSecs + 100LL * 365 * 24 * 3600), RemoteConfigService::FailureReason::Error},
      {"900000000000", RemoteConfigService::FailureReason::Error},  // nanoseconds past the 64-bit range
      {"9.3e18", RemoteConfigService::FailureReason::Error},
      {"1e300", RemoteConfigService::FailureReason::Error},
  };
  for (const auto& [fetchTime, reason] : cases) {
    std::ofstream(dir.Path() / "remote_config.json", std::ios::trunc)
        << R"({"url": "https://config.example/tavimo.json", "values": {"A": "5"}, "fetchTimeUnixSecs": )" << fetchTime
        << "}";
    RemoteConfigSettings settings = Settings();
    settings.url = "https://config.example/tavimo.json";
    settings.httpLibrary = "libtavimo-no-such-http.so";  // a fetch that asks fails at once
    settings.minimumFetchIntervalSecs = 3600;
    // A new service for each case, because the cache is read when the service is built.
    RemoteConfigService service(settings);
    // The values count whatever the fetch time says; only the throttling depends on it.
    EXPECT_EQ(*service.GetValue("A").AsInt64(), 5) << fetchTime;
    EXPECT_EQ(FetchAndWait(service), RemoteConfigService::Outcome::Faulted) << fetchTime;
    EXPECT_EQ(service.Info().lastFetchFailureReason, reason) << fetchTime;  // no HTTP library: Error once it asks
  }
}

// A cache is a file in the user's folder: one written there by hand, or left by a run that
// asked another server, must not switch the parental gate off.
TEST_F(RemoteConfigServiceTest, CachedValuesCountOnlyWhenFetchedFromTheAddressConfiguredNow) {
  const std::string A = "https://a.example/config.json", B = "https://b.example/config.json";
  // One minute ago is well within the interval of 3600 s set below. A cache that counts therefore
  // gives Throttled, and one that does not lets the fetch go on to the missing library.
  const auto recent =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count() - 60;
  const struct {
    const char* name;
    std::string origin;  // the cache's "url" member, as JSON text; empty: none
    std::string configured;
    bool counts;
  } cases[] = {
      {"the same address", "\"" + A + "\"", A, true},
      {"another address", "\"" + A + "\"", B, false},
      {"an older cache that does not say", "", A, false},
      {"an origin that is no text", "7", A, false},
      {"no address configured", "\"" + A + "\"", "", false},
      {"no address on either side", "\"\"", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The "url" member brings its own comma, so the document stays valid JSON when the member is
    // left out.
    std::ofstream(dir.Path() / "remote_config.json", std::ios::trunc)
        << "{" << (c.origin.empty() ? "" : "\"url\": " + c.origin + ", ")
        << R"("values": {"ParentalGate": "false"}, "fetchTimeUnixSecs": )" << recent << "}";
    RemoteConfigSettings settings = Settings();
    settings.url = c.configured;
    settings.httpLibrary = "libtavimo-no-such-http.so";  // a fetch that asks fails at once
    settings.minimumFetchIntervalSecs = 3600;
    RemoteConfigService service(settings);
    // Compared with c.counts, so a cache that must be ignored fails the test as soon as its value
    // shows up as a server value.
    EXPECT_EQ(service.GetValue("ParentalGate").GetSource() == RemoteValue::Source::Remote, c.counts);
    EXPECT_EQ(FetchAndWait(service), RemoteConfigService::Outcome::Faulted);
    EXPECT_EQ(service.Info().lastFetchFailureReason == RemoteConfigService::FailureReason::Throttled, c.counts)
        << "the fetch time of a cache that does not count holds off no fetch";
  }
}

TEST_F(RemoteConfigServiceTest, AFetchedCacheSaysWhereItsValuesCameFrom) {
  testing_support::LoopbackHttpServer server({{"/config.json", {200, R"({"ParentalGate": false})"}}});
  RemoteConfigSettings settings = Settings();
  settings.url = server.Url("/config.json");
  {
    // This service ends with the block, so the file read below is what a finished service leaves
    // behind.
    RemoteConfigService service(settings);
    ASSERT_EQ(FetchAndWait(service), RemoteConfigService::Outcome::Completed);
    ASSERT_TRUE(service.Activate());
  }
  std::ifstream in(dir.Path() / "remote_config.json");
  const auto cache = engine::Json::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
  ASSERT_TRUE(cache);
  EXPECT_EQ((*cache)["url"].AsString(), settings.url);
  // The same address finds the value in the cache; with the address changed below, the same name
  // has no value any more.
  EXPECT_EQ(RemoteConfigService(settings).GetValue("ParentalGate").GetSource(), RemoteValue::Source::Remote);
  settings.url = "https://elsewhere.example/config.json";
  EXPECT_EQ(RemoteConfigService(settings).GetValue("ParentalGate").GetSource(), RemoteValue::Source::Static);
}

TEST_F(RemoteConfigServiceTest, NeitherReadsNorWritesItsCacheThroughALink) {
  testing_support::LoopbackHttpServer server({{"/config.json", {200, R"({"ParentalGate": false})"}}});
  RemoteConfigSettings settings = Settings();
  settings.url = server.Url("/config.json");
  // The planted cache names the configured address, so its value would count if it were read. The
  // Static source below therefore shows that the link was not followed.
  const std::string planted = R"({"url": ")" + settings.url + R"(", "values": {"ParentalGate": "false"}})";
  std::ofstream(dir.Path() / "elsewhere.json") << planted;
  std::ofstream(dir.Path() / "victim") << "kept";
  std::filesystem::create_symlink("elsewhere.json", settings.cacheFile);
  std::filesystem::path temp = settings.cacheFile;
  // The second link takes the cache's name with .tmp added. Anything written through it would end
  // up in `victim`.
  temp += ".tmp";
  std::filesystem::create_symlink("victim", temp);
  RemoteConfigService service(settings);
  EXPECT_EQ(service.GetValue("ParentalGate").GetSource(), RemoteValue::Source::Static);
  ASSERT_EQ(FetchAndWait(service), RemoteConfigService::Outcome::Completed);
  ASSERT_TRUE(service.Activate());
  const auto text = [](const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // Neither link target may change, although the fetch completed and was activated in between.
  EXPECT_EQ(text(dir.Path() / "victim"), "kept");
  EXPECT_EQ(text(dir.Path() / "elsewhere.json"), planted);
  EXPECT_FALSE(std::filesystem::is_symlink(settings.cacheFile)) << "the cache is a file of its own now";
  // A further service reads the value from the new file, so only the link was refused and the path
  // itself remains usable.
  EXPECT_EQ(RemoteConfigService(settings).GetValue("ParentalGate").GetSource(), RemoteValue::Source::Remote);
}

TEST_F(RemoteConfigServiceTest, IgnoresAnUnreadableCache) {
  std::ofstream(dir.Path() / "remote_config.json") << "not json";
  // Must exist before the service, which reads the cache while it is being built.
  engine::LogCapture log;
  RemoteConfigService service(Settings());
  // A broken cache leaves the service without values but does not keep it from being built.
  EXPECT_TRUE(service.Keys().empty());
  EXPECT_TRUE(log.Contains("ignored the unreadable cache"));
}

// Older versions kept the cache in the data folder; what a user had there is not lost.
TEST_F(RemoteConfigServiceTest, ACacheWhereOlderVersionsKeptItIsReadOnceAndMovedToTheCacheFolder) {
  const std::string url = "https://config.example/tavimo.json";
  // Takes the value as a parameter so that the old and the new cache can be told apart later, by 5
  // and 9.
  auto cache = [&](const std::string& value) {
    return R"({"url": ")" + url + R"(", "fetchTimeUnixSecs": 100, "values": {"A": ")" + value + R"("}})";
  };
  RemoteConfigSettings settings = Settings();
  settings.url = url;
  settings.cacheFile = dir.Path() / "cache" / "remote_config.json";
  settings.formerCacheFile = dir.Path() / "data" / "remote_config.json";
  // Only the old folder is made here; creating the cache folder is left to the service.
  std::filesystem::create_directories(dir.Path() / "data");
  std::ofstream(settings.formerCacheFile) << cache("5");
  {
    RemoteConfigService service(settings);
    EXPECT_EQ(service.GetValue("A").GetSource(), RemoteValue::Source::Remote);
    EXPECT_EQ(service.GetValue("A").AsString(), "5");
  }
  EXPECT_FALSE(std::filesystem::exists(settings.formerCacheFile));
  // The old file was written with ordinary rights, so the owner-only rights must come from the
  // move.
  EXPECT_EQ(std::filesystem::status(settings.cacheFile).permissions() & std::filesystem::perms::mask,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(RemoteConfigService(settings).GetValue("A").AsString(), "5") << "read from its new place";

  // An old cache beside a newer one in the cache folder (an older version ran again) goes.
  std::ofstream(settings.formerCacheFile) << cache("9");
  // The 5 from the cache folder wins over the 9 beside it, and the old file is removed all the
  // same, so it cannot come back later.
  EXPECT_EQ(RemoteConfigService(settings).GetValue("A").AsString(), "5");
  EXPECT_FALSE(std::filesystem::exists(settings.formerCacheFile));
}

TEST_F(RemoteConfigServiceTest, CannotActivateWithoutAFetch) {
  RemoteConfigService service(Settings());
  // Activate() returns false when there is no completed fetch to put into force.
  EXPECT_FALSE(service.Activate());
}

}  // namespace
