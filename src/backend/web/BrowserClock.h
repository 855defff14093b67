#pragma once
// The page's monotonic clock (performance.now). The browser paces the frames (one per display
// refresh), so no frame waits here.
#include <emscripten/emscripten.h>

#include "engine/Backend.h"

namespace backend {

class BrowserClock final : public engine::Clock {
 public:
  double NowSecs() override { return (emscripten_get_now() - _startMs) / 1000.0; }

 private:
  double _startMs = emscripten_get_now();
};

}  // namespace backend
