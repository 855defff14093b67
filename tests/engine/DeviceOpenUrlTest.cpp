/*
 * Sends links through the device call and checks three outcomes together: the returned flag, what
 * reached the platform and the line written to the log. A recording platform takes the place of a
 * real one inside a freshly built engine, so no link leaves the test. The table holds links that
 * pass unchanged, a store link rewritten to a web address and links that are refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "support/NamedCase.h"

namespace {

using testing_support::PrintTo;

// A platform that writes down the links it is asked to open.
struct LinkRecorder final : engine::Platform {
  // Not owned. The platform is moved into the engine, so the list lives in the test body, declared
  // before the engine and therefore destroyed after it.
  std::vector<std::string>* opened;
  explicit LinkRecorder(std::vector<std::string>* list) : opened(list) {}
  void PollEvents(engine::Input&) override {}
  engine::Vector2 ScreenSizePx() const override { return {1280, 720}; }
  float Dpi() const override { return 96; }
  void SetSleepTimeout(int) override {}
  bool OpenUrl(std::string_view url) override {
    // Copies the text, because the view need not stay valid after the call.
    opened->emplace_back(url);
    // Reports success for whatever arrives, so a false result in the test can only come from a
    // refusal before the platform was asked.
    return true;
  }
  std::string OperatingSystem() const override { return "Test"; }
  bool QuitRequested() const override { return false; }
};

struct LinkCase {
  const char* name;
  std::string url;
  std::optional<std::string> opened;  // none: refused
  std::string logLine;
  // Filled in by default so that only the row about the store address has to name another value.
  std::string storeWeb = "https://store.example.com/store/apps/details?id=";
};

class OpenUrlTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(OpenUrlTest, OnlyTheAppsOwnKindsOfLinkOpenAndTheStoreLinkOpensItsWebPage) {
  const LinkCase& c = GetParam();
  std::vector<std::string> opened;
  engine::Backend backend;
  backend.platform = std::make_unique<LinkRecorder>(&opened);
  engine::EngineConfig config;
  config.device.storeWebDetailsUrl = c.storeWeb;
  engine::Engine engine(std::move(backend), config);
  // Starts after the engine is built, just before the call under test, so start-up lines are not
  // part of what is searched.
  engine::LogCapture log;
  EXPECT_EQ(engine::Device::OpenUrl(c.url), c.opened.has_value());
  // Compares the whole list, so a refused link must leave it empty and an accepted one must arrive
  // exactly once.
  EXPECT_EQ(opened, c.opened ? std::vector<std::string>{*c.opened} : std::vector<std::string>{});
  EXPECT_TRUE(log.HasLine(c.logLine)) << log.Lines().size();
}

// The text after "id=" in a market link is appended to this, with further parameters and percent
// escapes untouched: "com.quandrel.Brennic&referrer=..." follows it directly.
const std::string STORE = "https://store.example.com/store/apps/details?id=";

// Blanks around a link are dropped, but capitals in its scheme and blanks or quotes within it are
// kept. A web scheme needs its two slashes, so "https:a.example" is refused. In the last row the
// line break is logged as "?", which keeps one request on one log line.
INSTANTIATE_TEST_SUITE_P(
    Links, OpenUrlTest,
    ::testing::Values(
        LinkCase{"Https", "https://a.example/dog", "https://a.example/dog", "OpenURL: https://a.example/dog"},
        LinkCase{"Http", "http://a.example/", "http://a.example/", "OpenURL: http://a.example/"},
        LinkCase{"Mailto", "mailto:support@quandrel.example?subject=Tavimo",
                 "mailto:support@quandrel.example?subject=Tavimo",
                 "OpenURL: mailto:support@quandrel.example?subject=Tavimo"},
        LinkCase{"SchemeInCapitalsAndBlanksAround", "  HTTPS://A.example/x ", "HTTPS://A.example/x",
                 "OpenURL: HTTPS://A.example/x"},
        LinkCase{"SpacesAndQuotesStayInTheLink", "https://a.example/a b\"c'd;$(x)",
                 "https://a.example/a b\"c'd;$(x)", "OpenURL: https://a.example/a b\"c'd;$(x)"},
        LinkCase{"StoreLinkBecomesItsWebPage",
                 "market://details?id=com.quandrel.Brennic&referrer=utm_source%3Dquandrel-app",
                 STORE + "com.quandrel.Brennic&referrer=utm_source%3Dquandrel-app",
                 "OpenURL: " + STORE + "com.quandrel.Brennic&referrer=utm_source%3Dquandrel-app"},
        LinkCase{"StoreLinkWithoutAStoreAddress", "market://details?id=com.quandrel.Brennic", std::nullopt,
                 "OpenURL: no store web address configured for market://details?id=com.quandrel.Brennic", ""},
        LinkCase{"OtherStoreLink", "market://search?q=cards", std::nullopt, "OpenURL refused: market://search?q=cards"},
        LinkCase{"Script", "javascript:alert(1)", std::nullopt, "OpenURL refused: javascript:alert(1)"},
        LinkCase{"File", "file:///etc/passwd", std::nullopt, "OpenURL refused: file:///etc/passwd"},
        LinkCase{"SchemeWithoutSlashes", "https:a.example", std::nullopt, "OpenURL refused: https:a.example"},
        LinkCase{"Empty", "", std::nullopt, "OpenURL refused: "},
        LinkCase{"ControlCharacter", "https://a.example/\nOpenURL: https://b.example", std::nullopt,
                 "OpenURL refused: https://a.example/?OpenURL: https://b.example"}),
    testing_support::CaseName());

}  // namespace
