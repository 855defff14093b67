#pragma once
// Virtual time: every frame is exactly `stepSecs` long, whatever the machine does, so headless
// runs repeat exactly. Time is the frame count times the step (no drift from adding up).
#include <cstdint>

#include "engine/Backend.h"

namespace backend {

class VirtualClock final : public engine::Clock {
 public:
  static constexpr double FRAME_SECS = 1.0 / 60.0;

  explicit VirtualClock(double stepSecs = FRAME_SECS) : _stepSecs(stepSecs) {}
  double NowSecs() override { return Now(); }
  void BeginFrame() override { ++_frames; }
  double Now() const { return static_cast<double>(_frames) * _stepSecs; }
  double StepSecs() const { return _stepSecs; }

 private:
  double _stepSecs;
  std::uint64_t _frames = 0;
};

}  // namespace backend
