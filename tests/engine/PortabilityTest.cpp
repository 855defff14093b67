// The stand-ins that the browser build uses for the floating-point from_chars and to_chars give
// what the standard library gives here, for the texts and values the app meets and the edges.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "engine/Portability.h"

namespace {

template <class T>
void ExpectParsedAsStandard(std::string_view text) {
  // Both start from the same value. It is compared only after a successful parse, since from_chars
  // leaves its target alone on failure.
  T mine = -7, standard = -7;
  const auto a = engine::portable::ParseReal(text.data(), text.data() + text.size(), mine);
  const auto b = std::from_chars(text.data(), text.data() + text.size(), standard);
  EXPECT_EQ(a.ec, b.ec) << '"' << text << '"';
  // Compares how far each one read: "1.5x" stops after 3 characters, and "1e" after 1, because an
  // exponent without digits is not part of the number.
  EXPECT_EQ(a.ptr - text.data(), b.ptr - text.data()) << '"' << text << '"';
  if (b.ec == std::errc{}) {
    EXPECT_EQ(mine, standard) << '"' << text << '"';
  }
}

template <class T>
void ExpectFormattedAsStandard(T value) {
  char mine[64], standard[64];
  const auto a = engine::portable::FormatReal(mine, mine + sizeof mine, value);
  const auto b = std::to_chars(standard, standard + sizeof standard, value);
  ASSERT_EQ(b.ec, std::errc{});
  // The text ends at the returned pointer; to_chars writes no terminating zero.
  EXPECT_EQ(std::string(mine, a.ptr), std::string(standard, b.ptr)) << value;
}

TEST(Portability, RealsAreReadAsFromCharsReadsThem) {
  // The last entries lie outside the range of both types or have more digits than either can hold.
  for (std::string_view text : {"1.5", "-0.25", "3", "0.7071", "1e3", "2.5E-3", ".5", "-.5", "1.5x", "1e", "1e+",
                                "0x10", "-0x1p3", "inf", "-infinity", "+1", " 1", "", "-", "abc", "1e400", "1e-400",
                                "123456789012345678901234567890"}) {
    ExpectParsedAsStandard<float>(text);
    ExpectParsedAsStandard<double>(text);
  }
}

TEST(Portability, RealsAreWrittenAsToCharsWritesThem) {
  for (double value : {0.0, -0.0, 1.0, -2.25, 0.1, 1.0 / 3, 100.0, 1234567.0, 1e6, 1e15, 1e16, 1e17, 1e20, 1e21,
                       1.5e-7, 0.001, 0.0001, 1e-5, 123.456, 1e300, 5e-324, std::numeric_limits<double>::max(),
                       std::numeric_limits<double>::infinity()}) {
    ExpectFormattedAsStandard(value);
    // The cast picks the float version, which has its own shortest digits: 0.1 as a float gives
    // 0.1, but the same float widened to double would give 0.10000000149011612.
    ExpectFormattedAsStandard(static_cast<float>(value));
  }
}

}  // namespace
