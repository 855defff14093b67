// The value-or-error type of the I/O edges.
#include "engine/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::Error;
using engine::Result;

namespace {

TEST(Result, ErrorTextLeavesOutWhatIsUnknown) {
  struct Case {
    Error error;
    const char* text;
  };
  const std::vector<Case> cases = {
      {{"links.json", 3, "expected ':'"}, "links.json:3: expected ':'"},
      {{"links.json", 0, "not found"}, "links.json: not found"},
      {{"", 12, "unknown command"}, "line 12: unknown command"},
      {{"", 0, "no address"}, "no address"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.error.ToString(), c.text) << c.text;
}

TEST(Result, HoldsAValueOrAnError) {
  Result<std::string> good(std::string("text"));
  ASSERT_TRUE(good);
  EXPECT_TRUE(good.has_value());
  EXPECT_EQ(*good, "text");
  EXPECT_EQ(good->size(), 4u);

  Result<std::string> bad(Error{"a.csv", 2, "open quote"});
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error(), (Error{"a.csv", 2, "open quote"}));
}

TEST(Result, MovesAValueOut) {
  Result<std::unique_ptr<int>> result(std::make_unique<int>(7));
  // A unique_ptr cannot be copied, so value() is called on an rvalue, which lets the pointer leave
  // the result instead of being duplicated.
  std::unique_ptr<int> taken = std::move(result).value();
  ASSERT_TRUE(taken);
  EXPECT_EQ(*taken, 7);
}

TEST(Result, VoidIsSuccessOrAnError) {
  Result<void> done;
  EXPECT_TRUE(done);
  Result<void> failed(Error{"", 0, "disk full"});
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().message, "disk full");
}

#ifndef NDEBUG
// Compiled only without NDEBUG, since the standard assert vanishes when that macro is defined and
// the calls would then not die.
TEST(Result, ReadingTheWrongSideAsserts) {
  // The threadsafe style runs the test binary again for each death check rather than continuing
  // from a plain fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Result<int> bad(Error{"", 0, "no number"});
  // The second argument is a regular expression, hence the escaped parentheses.
  EXPECT_DEATH(static_cast<void>(bad.value()), "value\\(\\) of an error");
  Result<int> good(1);
  EXPECT_DEATH(static_cast<void>(good.error()), "error\\(\\) of a value");
}
#endif

}  // namespace
