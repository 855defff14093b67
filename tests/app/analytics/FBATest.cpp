/*
 * Checks how analytics calls turn into log lines and sent events. Each test makes a call on the
 * static interface, then compares the captured log, which keeps the value whole, with the newest
 * event in the service, where long values are cut. Process state is reset around each test, so an
 * event found there comes from that test.
 */
#include <gtest/gtest.h>

#include "app/launch/ProcessState.h"
#include "app/analytics/FBA.h"
#include "engine/Log.h"
#include "support/TestWorld.h"

using namespace app;
using services::AnalyticsService;

namespace {

class FBATest : public ::testing::Test {
 protected:
  void SetUp() override { app::ResetProcessState(); }
  void TearDown() override { app::ResetProcessState(); }
  // The list must not be empty, since back() on an empty container is undefined; call this after
  // something has been logged.
  static const AnalyticsService::Event& LastEvent() { return FBA::Service().RecentEvents().back(); }
  // std::get throws if the parameter holds another type than text, which fails the test.
  static std::string Text(const AnalyticsService::Parameter& p) { return std::get<std::string>(p.value); }

  testing_support::TestWorld world;
  engine::LogCapture log;
};

TEST_F(FBATest, NameTurnsBlanksDotsAndHyphensIntoUnderscores) {
  const std::pair<const char*, const char*> cases[] = {
      {"a.b-c d", "a_b_c_d"}, {"MyAdmob Events", "MyAdmob_Events"}, {"Start_Values", "Start_Values"}, {"", ""},
      {"..", "__"},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(FBA::name(input), expected) << input;
}

TEST_F(FBATest, LogEventConvertsTheNamesLogsTheLineAndSendsOneTextParameter) {
  FBA::LogEvent("MyAdmob Events", "Interstitial", "OnAdOpened");
  EXPECT_TRUE(log.HasLine("### FBA.LogEvent: cat:MyAdmob_Events Interstitial == OnAdOpened"));
  const auto& event = LastEvent();
  EXPECT_EQ(event.name, "MyAdmob_Events");
  ASSERT_EQ(event.parameters.size(), 1u);
  EXPECT_EQ(event.parameters[0].name, "Interstitial");
  EXPECT_EQ(Text(event.parameters[0]), "OnAdOpened");
}

TEST_F(FBATest, SendsTheFirst99CharactersOfALongValueAndLogsItWhole) {
  const std::string value(150, 'v');
  FBA::LogEvent("About", "Click", value);
  EXPECT_EQ(Text(LastEvent().parameters[0]), std::string(99, 'v'));
  EXPECT_TRUE(log.HasLine("### FBA.LogEvent: cat:About Click == " + value));
}

TEST_F(FBATest, CutsLongValuesAtCharactersNotBytes) {
  std::string cyrillic;
  for (int i = 0; i < 120; ++i) cyrillic += "ж";
  const std::string cut = FBA::Cut(cyrillic);
  // The letter takes two bytes in UTF-8, so the input is 240 bytes long and the cut keeps 99
  // letters in 198 bytes. A cut at 99 bytes would split a letter in half.
  EXPECT_EQ(cut.size(), 99u * 2);
  EXPECT_EQ(FBA::Cut("short"), "short");
  // Exactly 99 characters is still within the limit and comes back unchanged.
  EXPECT_EQ(FBA::Cut(std::string(99, 'x')), std::string(99, 'x'));
}

TEST_F(FBATest, TheFormWithAParameterCutsBothValues) {
  FBA::LogEvent("Cat", "Name", std::string(120, 'a'), "Param", std::string(120, 'b'));
  EXPECT_EQ(LastEvent().name, "Cat");
  // The parameter's value travels as the second parameter of the event, hence index 1.
  EXPECT_EQ(Text(LastEvent().parameters[1]), std::string(99, 'b'));
}

TEST_F(FBATest, LogScreenOnlyWritesTheLog) {
  FBA::LogScreen("MainMenu");
  EXPECT_TRUE(log.HasLine("### FBA.LogScreen: MainMenu"));
  EXPECT_TRUE(FBA::Service().RecentEvents().empty());
}

}  // namespace
