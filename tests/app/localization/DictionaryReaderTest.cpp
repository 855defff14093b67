/*
 * Exercises the two text readers behind the localization data: one for key=value lines and one for
 * comma-separated tables. The inputs are short literals holding the awkward cases, such as stray
 * control bytes, mixed line endings, quotes and malformed numbers. Both readers are expected to
 * drop what they cannot use and carry on with the rest; the table reader also reports each dropped
 * record with its line.
 */
#include <gtest/gtest.h>

#include "app/localization/CsvReader.h"
#include "app/localization/DictionaryReader.h"

using app::CsvReader;
using app::DictionaryReader;

namespace {

TEST(DictionaryReader, OnlyKeyValueLinesEnterAndBackslashNBecomesALineBreak) {
  // The comment line holds an equals sign and must still be skipped. Lines with an empty key or an
  // empty value are dropped too. That leaves three lines for "key", of which the last wins, and
  // that one ends without a line break.
  DictionaryReader reader(std::string_view("// a comment = 1\n\n\r\nno equals sign\n key = first\\nsecond \r\n"
                                           "=nokey\nnovalue=\nkey=later wins?\nkey = last"));
  const auto dict = reader.ReadDictionary();
  ASSERT_EQ(dict.size(), 1u);
  EXPECT_EQ(dict.at("key"), "last");
  // A second reader is needed, because the first text's value with the backslash-n was overwritten
  // by a later line.
  DictionaryReader second(std::string_view("a = x\\ny\n"));
  EXPECT_EQ(second.ReadDictionary().at("a"), "x\ny");
  EXPECT_FALSE(second.canRead());
}

TEST(DictionaryReader, LinesSkipControlBytesAndEmptyLinesAreNeverReturned) {
  // The tab and the byte 1 before "one" are dropped, and so is the carriage return after it. The
  // hex escape ends at the 'o', which is no hex digit.
  DictionaryReader reader(std::string_view("\n\t\x01one\r\n\r\ntwo"));
  EXPECT_EQ(reader.ReadLine(), "one");
  EXPECT_EQ(reader.ReadLine(), "two");
  EXPECT_EQ(reader.ReadLine(), std::nullopt);
  EXPECT_FALSE(reader.canRead());
  // The cast picks the asset overload; a null asset behaves like an empty text.
  EXPECT_FALSE(DictionaryReader(static_cast<const engine::TextAsset*>(nullptr)).canRead());
}

TEST(DictionaryReader, NumbersReadInTheInvariantCultureWithEveryNumberStyle) {
  struct Case {
    const char* text;
    std::optional<float> value;
  };
  // A comma is a group separator and is simply passed over, so "1,5" reads as 15 and not as one
  // and a half, but it may not come first. An empty pair of braces means that no number is
  // expected. The expected values are exact in binary, so plain equality works.
  const Case cases[] = {{"1.5", 1.5f},  {"1,5", 15.0f},     {" 2.25 ", 2.25f},  {"-3", -3.0f},     {"+4", 4.0f},
                        {"1e2", 100.0f}, {"2.5E-1", 0.25f}, {"1,000.5", 1000.5f}, {".5", 0.5f},     {"7.", 7.0f},
                        {"abc", {}},    {"", {}},           {"1.2.3", {}},      {",5", {}},        {"1e", {}},
                        {"1.5x", {}},   {"--1", {}},        {"1 5", {}}};
  for (const Case& c : cases) EXPECT_EQ(DictionaryReader::ParseInvariantFloat(c.text), c.value) << c.text;
}

TEST(DictionaryReader, AValueThatIsNoNumberIsSkippedAndTheOthersEnter) {
  DictionaryReader reader(std::string_view("a = 1.5\nb = wide\nc=1,5\n"));
  const auto dict = reader.ReadDictionaryFloat();
  EXPECT_EQ(dict.size(), 2u);
  EXPECT_FLOAT_EQ(dict.at("a"), 1.5f);
  // "1,5" enters as 15 here too, by the same separator rule, while "wide" costs only its own key.
  EXPECT_FLOAT_EQ(dict.at("c"), 15.0f);
}

TEST(CsvReader, QuotedFieldsHoldCommasQuotesAndLineBreaksAndRecordsKnowTheirLine) {
  // The text starts with a UTF-8 byte order mark, which must not end up in the first field. A
  // doubled quote inside quotes stands for one quote.
  const auto parsed = CsvReader::Parse("\xEF\xBB\xBFToken,EN\r\na,\"x, \"\"y\"\"\"\r\n\r\nb,\"one\ntwo\"\nc,\n");
  const auto& records = parsed.records;
  EXPECT_TRUE(parsed.faults.empty());
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].fields, (std::vector<std::string>{"Token", "EN"}));
  EXPECT_EQ(records[1].fields[1], "x, \"y\"");
  EXPECT_EQ(records[2].fields[1], "one\ntwo");
  EXPECT_EQ(records[2].line, 4);
  EXPECT_EQ(records[3].line, 6);
  // The comma at the end of the line still opens a field, which is empty.
  EXPECT_EQ(records[3].fields, (std::vector<std::string>{"c", ""}));
}

// Each malformed record is left out with its line; reading goes on at the next line.
TEST(CsvReader, AMalformedRecordIsLeftOutWithItsLineAndTheRestIsRead) {
  const struct {
    const char* text;
    const char* fault;
    std::vector<std::string> firstFields;  // of the records kept
  } cases[] = {
      {"a,b\n\"open\nc,d\n", "line 2: unterminated quoted field", {"a", "c"}},
      {"a,\"b\"c\nd,e\n", "line 1: text after a closing quote", {"d"}},
      {"a\nb\"c\nd\n", "line 2: quote inside an unquoted field", {"a", "d"}},
      {"a\rb\nc\n", "line 1: carriage return without line feed", {"c"}},
      {"a,\"two\nlines\"x\nb\n", "line 2: text after a closing quote", {"b"}},
  };
  for (const auto& c : cases) {
    const auto parsed = CsvReader::Parse(c.text);
    // Stops here if the count is wrong, because the next line reads the first fault.
    ASSERT_EQ(parsed.faults.size(), 1u) << c.text;
    EXPECT_EQ(parsed.faults[0].ToString(), c.fault);
    std::vector<std::string> firstFields;
    for (const auto& record : parsed.records) firstFields.push_back(record.fields[0]);
    EXPECT_EQ(firstFields, c.firstFields) << c.text;
  }
}

}  // namespace
