#include <gtest/gtest.h>

#include <utility>

#include "backend/sdl/SdlPlatform.h"

namespace {

// The first window of a run takes two thirds of the display's usable area each way, but not
// less than 640x480 where the display has room for that.
TEST(FirstWindowSize, TwoThirdsOfTheDisplayButNotBelowVgaWhereItFits) {
  struct Case {
    std::pair<int, int> usable, window;
  };
  const Case cases[] = {
      {{3840, 2160}, {2560, 1440}},  // a 4K screen: no longer a third of its width
      {{1920, 1048}, {1280, 698}},   // full HD less a panel
      {{1366, 768}, {910, 512}},     // a small laptop
      {{800, 1280}, {640, 853}},     // upright: two thirds of 800 is below 640
      {{800, 600}, {640, 480}},
      {{600, 400}, {600, 400}},      // smaller than that: all of it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.usable.first) + "x" + std::to_string(c.usable.second));
    EXPECT_EQ(backend::SdlPlatform::FirstWindowSize(c.usable.first, c.usable.second), c.window);
  }
}

}  // namespace
