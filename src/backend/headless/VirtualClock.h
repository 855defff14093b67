#pragma once
// Virtual time: every frame is exactly `stepSecs` long, whatever the machine does, so headless
// runs repeat exactly. Time is the frame count times the step (no drift from adding up). Work
// that runs in real time (a fetch) is waited for between two frames, up to its own timeout, so
// that it ends at the same virtual time in every run (engine/RealTimeWork.h).
#include <cstdint>

#include "engine/Backend.h"
#include "engine/RealTimeWork.h"

namespace backend {

class VirtualClock final : public engine::Clock {
 public:
  static constexpr double FRAME_SECS = 1.0 / 60.0;

  explicit VirtualClock(double stepSecs = FRAME_SECS) : _stepSecs(stepSecs) {
    engine::RealTimeWork::AttachVirtualClock();
  }
  ~VirtualClock() override { engine::RealTimeWork::DetachVirtualClock(); }
  VirtualClock(const VirtualClock&) = delete;
  VirtualClock& operator=(const VirtualClock&) = delete;
  double NowSecs() override { return Now(); }
  void BeginFrame() override {
    engine::RealTimeWork::RunUntilIdle();
    ++_frames;
  }
  double Now() const { return static_cast<double>(_frames) * _stepSecs; }
  double StepSecs() const { return _stepSecs; }

 private:
  double _stepSecs;
  std::uint64_t _frames = 0;
};

}  // namespace backend
