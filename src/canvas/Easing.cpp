/*
 * Maps tween progress to eased progress, clamping it first so that a caller may pass a value
 * beyond 1.
 */
#include "canvas/Easing.h"

#include <algorithm>

namespace canvas {

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  constexpr float BACK = 1.70158f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InBack: return t * t * ((BACK + 1) * t - BACK);
    // At t = 0.5, u is -0.5 and the result about 1.088, past the end before settling at 1.
    case Ease::OutBack: {
      const float u = t - 1;
      return 1 + u * u * ((BACK + 1) * u + BACK);
    }
  }
  return t;
}

}  // namespace canvas
