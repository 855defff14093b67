#pragma once
// Real monotonic time since the clock was made. It also paces the frame loop: a frame does not
// begin before a frame period has passed since the previous one began (a presented frame that
// waited for the display's refresh has used that time already), so that frames which draw
// nothing new do not spin the processor. Once IDLE_FRAMES frames in a row have drawn nothing
// (the screen is still: a menu left alone), frames come IDLE_PERIOD apart, and an input event
// begins the next one at once; a frame that draws again brings back the full rate.
#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "engine/Backend.h"

namespace backend {

class RealClock final : public engine::Clock {
 public:
  using Duration = std::chrono::steady_clock::duration;
  // Waits up to `timeout` (which may be zero), returning early when an input event arrives.
  using EventWait = std::function<void(Duration timeout)>;
  static constexpr Duration FRAME_PERIOD = std::chrono::microseconds(16667);  // 60 frames a second
  static constexpr int IDLE_FRAMES = 30;                                      // half a second
  static constexpr Duration IDLE_PERIOD = std::chrono::milliseconds(100);

  // Without `waitForEvent` the clock never slows down.
  explicit RealClock(Duration framePeriod = FRAME_PERIOD, EventWait waitForEvent = {})
      : _framePeriod(framePeriod), _waitForEvent(std::move(waitForEvent)) {}

  double NowSecs() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
  }
  void BeginFrame() override {
    if (_waitForEvent && _undrawnFrames >= IDLE_FRAMES) {
      const auto due = _frameBegan + IDLE_PERIOD;
      _waitForEvent(std::max(Duration::zero(), due - std::chrono::steady_clock::now()));
      _frameBegan = std::chrono::steady_clock::now();
      return;
    }
    const auto due = _frameBegan + _framePeriod;
    if (_framesBegun++ > 0 && std::chrono::steady_clock::now() < due) std::this_thread::sleep_until(due);
    const auto now = std::chrono::steady_clock::now();
    // On time (or a little late) the frames keep their cadence; a frame more than a period late
    // starts the cadence afresh, so that no burst of frames follows a slow one.
    _frameBegan = now - due < _framePeriod ? due : now;
  }
  void EndFrame(bool drawn) override { _undrawnFrames = drawn ? 0 : _undrawnFrames + 1; }

 private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point _frameBegan = _start;
  Duration _framePeriod;
  EventWait _waitForEvent;
  long long _framesBegun = 0;
  int _undrawnFrames = 0;
};

}  // namespace backend
