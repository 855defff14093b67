#include <gtest/gtest.h>

#include "engine/Json.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "support/NamedCase.h"

using namespace engine;

namespace {

using testing_support::PrintTo;

// Doubled braces come out as single ones, so "{{x:{0}}}" with "1" gives "{x:1}". A number without
// an argument, such as {2} with one argument given, stays in the text as it was.
TEST(Format, FillsNumberedPlaceholdersAndKeepsTheRest) {
  struct Case {
    const char* pattern;
    std::vector<std::string_view> args;
    const char* expected;
  };
  const Case cases[] = {
      {"{0} by {1}", {"Dog", "Ann"}, "Dog by Ann"},
      {"{1}{0}{1}", {"a", "b"}, "bab"},
      {"{{x:{0}}}", {"1"}, "{x:1}"},
      {"missing {2}", {"a"}, "missing {2}"},
      {"no placeholders", {}, "no placeholders"},
  };
  for (const Case& c : cases) {
    std::string result;
    // The length of a braced argument list is fixed in the source, so a vector filled from the
    // table has to be unpacked by size. A row with more than two arguments would need a case of
    // its own.
    switch (c.args.size()) {
      case 0: result = Format(c.pattern, {}); break;
      case 1: result = Format(c.pattern, {c.args[0]}); break;
      default: result = Format(c.pattern, {c.args[0], c.args[1]}); break;
    }
    EXPECT_EQ(result, c.expected) << c.pattern;
  }
}

TEST(CaseConversion, CoversTheSpecialLettersOfEveryLanguageBothWays) {
  struct Case {
    const char* lower;
    const char* upper;
  };
  const Case cases[] = {
      {"dog", "DOG"},
      {"źrebię łoś żółw ćma ń ę ą ś", "ŹREBIĘ ŁOŚ ŻÓŁW ĆMA Ń Ę Ą Ś"},
      {"ёжик в тумане", "ЁЖИК В ТУМАНЕ"},
      {"їжак і ґава є хом’як", "ЇЖАК І ҐАВА Є ХОМ’ЯК"},
      {"bär möwe käfer grashüpfer", "BÄR MÖWE KÄFER GRASHÜPFER"},
      {"élan à ça être île noël où sûr ÿ œuf æ", "ÉLAN À ÇA ÊTRE ÎLE NOËL OÙ SÛR Ÿ ŒUF Æ"},
      {"¿dónde está el pingüino? ñandú", "¿DÓNDE ESTÁ EL PINGÜINO? ÑANDÚ"},
      {"123 ?! «a»", "123 ?! «A»"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToUpper(c.lower), c.upper);
    EXPECT_EQ(ToLower(c.upper), c.lower);
  }
}

TEST(CaseConversion, GermanSharpSBecomesSSInCapitalsAndTheCapitalSharpSLowersToIt) {
  EXPECT_EQ(ToUpper("Strauß"), "STRAUSS");
  EXPECT_EQ(ToUpper("ß"), "SS");
  EXPECT_EQ(ToLower("STRAẞE"), "straße");
}

TEST(TextHelpers, TrimSplitAndNumbersToText) {
  // Only the ends are trimmed; the spaces around the equals sign stay.
  EXPECT_EQ(Trim(" \t key = value \r\n"), "key = value");
  // The empty piece between two separators is kept, so positions in the result match the fields of
  // the input.
  EXPECT_EQ(Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(FloatToString(0.5f), "0.5");
  EXPECT_EQ(FloatToString(3.0f), "3");
  EXPECT_EQ(BoolToString(true), "True");
  EXPECT_EQ(BoolToString(false), "False");
}

struct JsonCase {
  const char* name;
  const char* text;
  bool strictAccepts;
  bool lenientAccepts;
};

class JsonModes : public testing::TestWithParam<JsonCase> {};

// Each text goes through both modes, and only acceptance is compared. Lenient adds forms to
// strict, but still refuses a missing colon, an open string and text after the end.
TEST_P(JsonModes, AcceptOnlyTheirForms) {
  const JsonCase& c = GetParam();
  EXPECT_EQ(Json::Parse(c.text, Json::Mode::Strict).has_value(), c.strictAccepts);
  EXPECT_EQ(Json::Parse(c.text, Json::Mode::Lenient).has_value(), c.lenientAccepts);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, JsonModes,
    testing::Values(JsonCase{"Standard", R"({"a": [1, 2.5, -3e2], "b": {"c": null, "d": true}})", true, true},
                    JsonCase{"UnquotedNames", R"({imageCenter: {x: 1, y: -2}})", false, true},
                    JsonCase{"TrailingComma", R"({"a": 1, "b": [1, 2,],})", false, true},
                    JsonCase{"Comments", "{// note\n\"a\": /* one */ 1}", false, true},
                    JsonCase{"MissingColon", R"({"a" 1})", false, false},
                    JsonCase{"Unterminated", R"({"a": "open)", false, false},
                    JsonCase{"TrailingGarbage", R"({"a": 1} x)", false, false}),
    testing_support::CaseName());

TEST(Json, LenientTextReadsAsTheImageToolWritesIt) {
  // One text mixes unquoted names, single and double quotes and commas before closing braces, so
  // the lenient forms must work together and still give the right values.
  const auto doc = Json::Parse("{imageCopyright: {author: \"Ann\", url: 'http://x'}, scaleFactor: {z: 0.77,},}",
                               Json::Mode::Lenient);
  ASSERT_TRUE(doc);
  EXPECT_EQ((*doc)["imageCopyright"]["author"].AsString(), "Ann");
  EXPECT_EQ((*doc)["imageCopyright"]["url"].AsString(), "http://x");
  EXPECT_DOUBLE_EQ((*doc)["scaleFactor"]["z"].AsNumber(), 0.77);
  EXPECT_FALSE((*doc).Has("imageCenter"));
  // A missing name reads as null, and looking up a name in that null gives null again, so a chain
  // of lookups needs no check at each step.
  EXPECT_TRUE((*doc)["imageCenter"]["x"].IsNull());
}

TEST(Json, BadInputReportsItsLineAndColumn) {
  const auto doc = Json::Parse("{\n  \"a\": 1,\n  \"b\" 2\n}", Json::Mode::Strict);
  ASSERT_FALSE(doc);
  EXPECT_EQ(doc.error().line, 3);
  EXPECT_EQ(doc.error().message, "expected ':' at line 3, column 7");
}

TEST(Json, WritingAndReadingBackGivesTheSameDocument) {
  const auto doc = Json::Parse(R"({"b": [true, "q\"uote"], "a": 1.5})");
  ASSERT_TRUE(doc);
  const std::string text = Json::Write(*doc);
  // The output has no spaces and puts "a" before "b", although the input had them the other way
  // round. The second round trip is therefore compared with this text and not with the input.
  EXPECT_EQ(text, R"({"a":1.5,"b":[true,"q\"uote"]})");
  EXPECT_EQ(Json::Write(*Json::Parse(text)), text);
}

struct Utf8Case {
  const char* name;
  std::string raw;       // inside a JSON string, as read
  std::string expected;  // what the string holds
};

TEST(Json, TextThatIsNotValidUtf8IsReadAndWrittenWithReplacementCharacters) {
  const std::string R(REPLACEMENT_CHARACTER);
  // The number of R in a row counts the separate replacements. A sequence cut short gives one,
  // while the overlong, surrogate and out-of-range forms give one per byte. The escapes d83d and
  // dc36 join into U+1F436, but either alone becomes one R. The literal "a\xFF" "b" is split
  // because b is a hex digit and would otherwise be read as part of the escape.
  const Utf8Case cases[] = {
      {"well-formed", "K\xC3\xB6ln \xD0\x9A\xD1\x96\xD1\x82 \xF0\x9F\x90\xB6", "K\xC3\xB6ln \xD0\x9A\xD1\x96\xD1\x82 \xF0\x9F\x90\xB6"},
      {"stray byte", "a\xFF" "b", "a" + R + "b"},
      {"cut short", "a\xC3", "a" + R},
      {"overlong", "\xC0\xAF", R + R},
      {"encoded surrogate", "\xED\xA0\x80", R + R + R},
      {"past U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
      {"escaped pair", "\\ud83d\\udc36", "\xF0\x9F\x90\xB6"},
      {"lone high escape", "\\ud83dx", R + "x"},
      {"lone low escape", "\\udc36", R},
      {"high escape before another", "\\ud83d\\u0041", R + "A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto mode : {Json::Mode::Strict, Json::Mode::Lenient}) {
      // The raw text is put between the quotes unescaped, so that its backslashes reach the parser
      // as JSON escapes.
      const auto doc = Json::Parse("{\"k\": \"" + c.raw + "\"}", mode);
      ASSERT_TRUE(doc);
      EXPECT_EQ((*doc)["k"].AsString(), c.expected);
    }
    // Written from any bytes, the text is valid JSON and valid UTF-8.
    const std::string quoted = Json::Quote(c.raw);
    // An unchanged result means there was nothing left to replace. Here the backslashes in `raw`
    // are ordinary characters, which Quote has to escape itself.
    EXPECT_EQ(ValidUtf8(quoted), quoted);
    EXPECT_TRUE(Json::Parse(quoted));
  }
}

TEST(RandomGenerator, TheSameSeedRepeatsAndRangesHoldTheirBounds) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const std::uint32_t va = a.NextUInt();
    EXPECT_EQ(va, b.NextUInt());
    // The third generator is drawn from only until a difference has been seen, as the || then
    // stops short. Up to that point it is in step with the other two.
    differs = differs || va != c.NextUInt();
  }
  EXPECT_TRUE(differs);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 1000; ++i) {
    // The upper bound is left out for integers, so only 2, 3 and 4 can come, and 4 is the high end
    // looked for below. The float range may return either bound.
    const int n = a.Range(2, 5);
    ASSERT_GE(n, 2);
    ASSERT_LT(n, 5);
    sawLow = sawLow || n == 2;
    sawHigh = sawHigh || n == 4;
    const float f = a.Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  // An empty range gives back its lower bound.
  EXPECT_EQ(a.Range(3, 3), 3);
}

}  // namespace
