#pragma once
// Real monotonic time since the clock was made.
#include <chrono>

#include "engine/Backend.h"

namespace backend {

class RealClock final : public engine::Clock {
 public:
  double NowSecs() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
  }

 private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace backend
