#include "toolkit/RealTimeComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace toolkit {

float RealTimeComponent::RealTimeDelta() {
  const double now = GetEngine().GetTime().realtimeSinceStartup;
  if (!_hasTime) {
    _hasTime = true;
    _lastSecs = now;
    return 0;
  }
  const double elapsedMs = (now - _lastSecs) * 1000.0;
  const double wholeMs = std::floor(elapsedMs + 1e-6);  // 99.99999 ms of rounding error is 100
  _lastSecs = now - (elapsedMs - wholeMs) / 1000.0;  // the fraction waits for the next call
  return static_cast<float>(std::min(wholeMs, 1000.0) / 1000.0);
}

}  // namespace toolkit
