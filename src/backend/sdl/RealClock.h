#pragma once
// Real monotonic time since the clock was made. It also paces the frame loop: a frame does not
// begin before a frame period has passed since the previous one began (a presented frame that
// waited for the display's refresh has used that time already), so that frames which draw
// nothing new do not spin the processor.
#include <chrono>
#include <thread>

#include "engine/Backend.h"

namespace backend {

class RealClock final : public engine::Clock {
 public:
  using Duration = std::chrono::steady_clock::duration;
  static constexpr Duration FRAME_PERIOD = std::chrono::microseconds(16667);  // 60 frames a second

  explicit RealClock(Duration framePeriod = FRAME_PERIOD) : _framePeriod(framePeriod) {}

  double NowSecs() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
  }
  void BeginFrame() override {
    const auto due = _frameBegan + _framePeriod;
    if (_framesBegun++ > 0 && std::chrono::steady_clock::now() < due) std::this_thread::sleep_until(due);
    const auto now = std::chrono::steady_clock::now();
    // On time (or a little late) the frames keep their cadence; a frame more than a period late
    // starts the cadence afresh, so that no burst of frames follows a slow one.
    _frameBegan = now - due < _framePeriod ? due : now;
  }

 private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point _frameBegan = _start;
  Duration _framePeriod;
  long long _framesBegun = 0;
};

}  // namespace backend
