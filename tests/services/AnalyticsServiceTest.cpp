/*
 * Checks how analytics events become lines of JSON in analytics.jsonl, how that file is rotated at
 * a size cap, and what happens when it cannot be written. Some tests log events through a service
 * and read the files back, while others call the static ToJsonLine directly with a fixed time and
 * number. Where writing fails, the failure must show in the log and the events must still be found
 * in RecentEvents().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "services/AnalyticsService.h"
#include "support/TestWorld.h"

using services::AnalyticsService;
using testing_support::TempDir;
using testing_support::TestWorld;

namespace {

// A missing file gives an empty list, which the callers' checks on the number of lines catch.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(AnalyticsService, AppendsOneJsonLinePerEventWithTimeAndParametersInOrder) {
  TempDir dir;
  TestWorld world;
  AnalyticsService service(dir.Path());
  // The names are deliberately not in alphabetical order, so sorted output would be noticed. 1 <<
  // 40 is 1,099,511,627,776: too large for 32 bits, yet exact as a double.
  service.LogEvent({"Start_Values", {{"Zeta", std::string("z")}, {"Alpha", std::int64_t{1} << 40}, {"Mid", 0.5}}});
  service.LogEvent({"About", {{"Click", std::string("a \"quoted\" value")}}});

  const auto lines = ReadLines(dir.Path() / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  const auto first = engine::Json::Parse(lines[0]);
  ASSERT_TRUE(first) << lines[0];
  EXPECT_EQ((*first)["event"].AsString(), "Start_Values");
  EXPECT_EQ((*first)["params"]["Alpha"].AsNumber(), 1099511627776.0);
  EXPECT_EQ((*first)["params"]["Mid"].AsNumber(), 0.5);
  EXPECT_EQ((*first)["time"].AsString().size(), 19u);  // 2026-01-02T03:04:05
  // The order is checked in the raw line, since looking parameters up by name would not show it.
  EXPECT_LT(lines[0].find("Zeta"), lines[0].find("Alpha"));
  EXPECT_EQ((*engine::Json::Parse(lines[1]))["params"]["Click"].AsString(), "a \"quoted\" value");
  // When the child used the app is for the user alone to read.
  EXPECT_EQ(std::filesystem::status(dir.Path() / "analytics.jsonl").permissions() & std::filesystem::perms::mask,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(AnalyticsService, WritesTextThatIsNotValidUtf8AsValidJson) {
  // Event name, parameter name and value each carry a different defect: C3 announces a second byte
  // that does not follow, FF never occurs in UTF-8, and ED A0 80 would encode the surrogate
  // U+D800.
  const std::string line = AnalyticsService::ToJsonLine({"E\xC3", {{"p\xFF", std::string("x\xED\xA0\x80y")}}}, "t", 1);
  EXPECT_EQ(engine::ValidUtf8(line), line);
  const auto document = engine::Json::Parse(line);
  ASSERT_TRUE(document) << line;
  const std::string R(engine::REPLACEMENT_CHARACTER);
  EXPECT_EQ((*document)["event"].AsString(), "E" + R);
  // Each of the three surrogate bytes gets a replacement character of its own.
  EXPECT_EQ((*document)["params"]["p" + R].AsString(), "x" + R + R + R + "y");
}

TEST(AnalyticsService, WritesNonFiniteRealsAsNull) {
  // JSON has no way to write NaN; a bare nan would make the line unparsable.
  const std::string line = AnalyticsService::ToJsonLine({"E", {{"x", std::nan("")}}}, "t", 1);
  ASSERT_TRUE(engine::Json::Parse(line)) << line;
  EXPECT_NE(line.find("\"x\":null"), std::string::npos);
}

TEST(AnalyticsService, RotatesTheFileAtTheSizeCap) {
  TempDir dir;
  TestWorld world;
  AnalyticsService service(dir.Path(), 400);
  // The values alone take 6 x 60 = 360 bytes, and with names and times the six lines cannot fit
  // into 400.
  for (int i = 0; i < 6; ++i) service.LogEvent({"Event" + std::to_string(i), {{"p", std::string(60, 'x')}}});
  const auto current = ReadLines(dir.Path() / "analytics.jsonl");
  const auto older = ReadLines(dir.Path() / "analytics.1.jsonl");
  ASSERT_FALSE(current.empty());
  ASSERT_FALSE(older.empty());
  EXPECT_LE(std::filesystem::file_size(dir.Path() / "analytics.jsonl"), 400u);
  EXPECT_NE(current.back().find("Event5"), std::string::npos);
  // The rotated file holds the events just before the current file's first one.
  const auto number = [](const std::string& line) { return line[line.find("Event") + 5] - '0'; };
  EXPECT_EQ(number(older.back()) + 1, number(current.front()));
}

TEST(AnalyticsService, ReportsAnUnwritableFolderOnceAndKeepsEventsInMemory) {
  TempDir dir;
  TestWorld world;
  // Nothing can be created below a regular file, whatever rights the user running the test has.
  std::ofstream(dir.Path() / "file") << "a file where a folder should be";
  engine::LogCapture log;
  AnalyticsService service(dir.Path() / "file");
  service.LogEvent({"A", {}});
  service.LogEvent({"B", {}});
  int errors = 0;
  // The comparison adds 1 for a matching line and 0 for others.
  for (const auto& line : log.Lines()) errors += line.find("analytics events cannot be written") != std::string::npos;
  EXPECT_EQ(errors, 1);
  ASSERT_EQ(service.RecentEvents().size(), 2u);
  EXPECT_EQ(service.RecentEvents().back().name, "B");
}

TEST(AnalyticsService, WritesNothingThroughALinkPlantedInPlaceOfItsFile) {
  TempDir dir;
  TestWorld world;
  const auto victim = dir.Path() / "victim";
  std::ofstream(victim) << "kept\n";
  std::filesystem::permissions(victim, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                           std::filesystem::perms::others_read);
  std::filesystem::create_directories(dir.Path() / "data");
  // A relative target is resolved from the link's own folder, so data/../victim is the file made
  // above.
  std::filesystem::create_symlink("../victim", dir.Path() / "data" / "analytics.jsonl");
  engine::LogCapture log;
  AnalyticsService service(dir.Path() / "data");
  service.LogEvent({"A", {}});
  EXPECT_EQ(ReadLines(victim), std::vector<std::string>{"kept"});
  // The service limits its own file to the owner. Doing that through the link would take this
  // right from the victim, even with its text untouched.
  EXPECT_EQ(std::filesystem::status(victim).permissions() & std::filesystem::perms::others_read,
            std::filesystem::perms::others_read);
  EXPECT_TRUE(log.Contains("analytics events cannot be written"));
  EXPECT_EQ(service.RecentEvents().size(), 1u);
}

}  // namespace
