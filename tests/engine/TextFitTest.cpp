// Fitting a text in its box: shrink (rewrapping at the same width) down to a readable floor.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/TextFit.h"

namespace {

using engine::Vector2;

// Every character is half the font size wide and a line is the font size high; a wrapped text
// breaks between words, greedily.
class WordWrapFonts final : public engine::FontRasterizer {
 public:
  bool Rasterize(const engine::TextStyle&, std::string_view, engine::Image&) override { return false; }
  Vector2 Measure(const engine::TextStyle& style, std::string_view utf8) override {
    const float charPx = static_cast<float>(style.sizePx) / 2;
    float widest = 0, line = 0;
    int lines = 1;
    size_t start = 0;
    while (start <= utf8.size()) {
      const size_t end = std::min(utf8.find(' ', start), utf8.size());
      const float word = static_cast<float>(end - start) * charPx;
      const float withWord = line > 0 ? line + charPx + word : word;
      if (style.wrapWidthPx > 0 && line > 0 && withWord > static_cast<float>(style.wrapWidthPx)) {
        ++lines;
        line = word;
      } else {
        line = withWord;
      }
      widest = std::max(widest, line);
      start = end + 1;
    }
    return {widest, static_cast<float>(lines * style.sizePx)};
  }
};

TEST(TextFit, ATextShrinksToItsBoxButNotBelowTheReadableFloor) {
  struct Case {
    const char* what;
    std::string text;
    int wrapPx;
    Vector2 boxPx;
    int sizePx;
  };
  const Case cases[] = {
      {"fits as it is", "abcdefghij", 0, {200, 40}, 40},                  // 200 x 40
      {"no box", "abcdefghijabcdefghij", 0, {0, 0}, 40},
      {"too wide: one line, smaller", "abcdefghijabcdefghij", 0, {300, 0}, 30},  // 20 chars of 15 px
      {"far too wide: the floor", "abcdefghijabcdefghij", 0, {100, 0}, 24},
      // Four words of four letters wrapped at 200 px are two lines at 40 px, 80 px high; a box 40
      // high takes one line only, which needs 20 px, below the floor: the floor it is.
      {"wrapped, too high: the floor", "aaaa bbbb cccc dddd", 200, {0, 40}, 24},
      // Two lines at 40 px are 80 px high; a box 80 high takes them as they are.
      {"wrapped, fits", "aaaa bbbb cccc dddd", 200, {0, 80}, 40},
      // At 30 px the words are 60 px wide: three to a line (60+15+60+15+60 = 210 > 200, so two)
      // and 2 lines of 30 = 60; at 32 px 2 lines of 32 = 64 > 62; the largest that fits is 31.
      {"wrapped, a little too high", "aaaa bbbb cccc dddd", 200, {0, 62}, 31},
  };
  WordWrapFonts fonts;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::TextStyle style;
    style.sizePx = 40;
    style.wrapWidthPx = c.wrapPx;
    EXPECT_EQ(engine::FitFontSizePx(&fonts, style, c.text, c.boxPx), c.sizePx);
  }
  engine::TextStyle style;
  style.sizePx = 40;
  EXPECT_EQ(engine::FitFontSizePx(nullptr, style, "abcdefghijabcdefghij", {100, 0}), 40) << "no rasteriser: as it is";
}

}  // namespace
