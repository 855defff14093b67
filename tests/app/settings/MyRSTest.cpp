/*
 * Checks how typed reads of remote settings answer from a cache file: with the stored value when
 * it parses, otherwise with the caller's default, and with a log line telling which of the two
 * happened. The fixture clears the process state, writes the cache, sets the URL and only then
 * builds the world, so that each test starts from the same six values. The captured log is how the
 * tests see which path an answer took.
 */
#include <gtest/gtest.h>

#include "app/launch/ProcessState.h"
#include "app/settings/FBARemoteConfig.h"
#include "app/settings/MyRS.h"
#include "engine/Log.h"
#include "support/RemoteCache.h"
#include "support/TestWorld.h"

using namespace app;
using testing_support::TempDir;
using testing_support::TestWorld;

namespace {

// Server values as an earlier run left them in the data directory.
class MyRSTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app::ResetProcessState();
    testing_support::WriteRemoteCache(dir.Path() / FBARemoteConfig::CACHE_FILE,
                                      {{"StudyCardsBetweenInterstitials", "7"},
                                       {"Word", "abc"},
                                       {"ParentalGate", "0"},
                                       {"Wide", "4294967303"},
                                       {"Huge", "99999999999999999999999"},
                                       {"Text", "hello"}});
    app::SetRemoteConfigUrl(testing_support::REMOTE_CONFIG_URL);
    testing_support::TestWorldOptions options;
    options.dataDir = dir.Path();
    world = std::make_unique<TestWorld>(options);
  }
  void TearDown() override { app::ResetProcessState(); }

  // Declared before the world and so destroyed after it: the folder outlives the world that has it
  // as its data directory.
  TempDir dir;
  std::unique_ptr<TestWorld> world;
  engine::LogCapture log;
};

TEST_F(MyRSTest, AnswersTheDefaultAndSaysSoWithoutAServerValue) {
  EXPECT_EQ(MyRS::GetInt("FirstInterstitialRunday", 2), 2);
  EXPECT_TRUE(log.HasLine("* RS:> NO Key: FirstInterstitialRunday == 2"));
  EXPECT_TRUE(MyRS::GetBool("Missing", true));
  EXPECT_TRUE(log.HasLine("* RS:> NO Key: Missing == True"));
  // The quiet form logs nothing.
  log.Clear();
  EXPECT_EQ(FBARemoteConfig::GetInt("FirstInterstitialRunday", 2, false), 2);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(MyRSTest, AnswersAndLogsTheServerValue) {
  EXPECT_EQ(MyRS::GetInt("StudyCardsBetweenInterstitials", 12), 7);
  EXPECT_TRUE(log.HasLine("* RS:> StudyCardsBetweenInterstitials == 7"));
  // The default is true here, so a false answer can only come from the stored "0".
  EXPECT_FALSE(MyRS::GetBool("ParentalGate", true));
  EXPECT_TRUE(log.HasLine("* RS:> ParentalGate == False"));
  EXPECT_EQ(MyRS::GetStr("Text", "x"), "hello");
  EXPECT_TRUE(log.HasLine("* RS:> Text == hello"));
}

TEST_F(MyRSTest, AnswersTheDefaultWithTheParseErrorForAValueThatDoesNotParse) {
  EXPECT_EQ(MyRS::GetInt("Word", 12), 12);
  EXPECT_TRUE(log.HasLine("* RS:> ERROR Key: Word == 12, Exception: \"abc\" is not a whole number"));
  EXPECT_TRUE(MyRS::GetBool("Word", true));
  EXPECT_TRUE(log.HasLine("* RS:> ERROR Key: Word == True, Exception: \"abc\" is not a yes/no value"));
  EXPECT_EQ(MyRS::GetInt("Huge", 3), 3);
  EXPECT_TRUE(log.Contains("* RS:> ERROR Key: Huge == 3, Exception: \"99999999999999999999999\" is out of the range"));
}

// 4294967303 is 2^32 + 7, so its low 32 bits are 7. "Huge" does not get this far: it fails to
// parse and gives the default.
TEST_F(MyRSTest, CutsA64BitServerNumberTo32Bits) { EXPECT_EQ(MyRS::GetInt("Wide", 0), 7); }

TEST_F(MyRSTest, UpdateValueOverwritesOnlyWithAServerValue) {
  int cards = 12;
  EXPECT_TRUE(MyRS::UpdateValue("StudyCardsBetweenInterstitials", cards));
  EXPECT_EQ(cards, 7);
  int days = 5;
  // Without a server value the variable keeps its 5, and the log names that current value as the
  // default.
  EXPECT_FALSE(MyRS::UpdateValue("RateNowSignRundaysBetweenNextTry", days));
  EXPECT_EQ(days, 5);
  EXPECT_TRUE(log.HasLine("* RS:> NO Key: RateNowSignRundaysBetweenNextTry == 5"));
  int word = 4;
  // A value that does not parse counts like a missing one: false is returned and the variable
  // stays as it was.
  EXPECT_FALSE(MyRS::UpdateValue("Word", word));
  EXPECT_EQ(word, 4);
  bool gate = true;
  EXPECT_TRUE(MyRS::UpdateValue("ParentalGate", gate));
  EXPECT_FALSE(gate);
}

}  // namespace
