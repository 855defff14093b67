/*
 * Keeps keys sorted with unique times and evaluates the curve between the two keys around a time.
 * The sorting in AddKey is what the binary search in Evaluate and the divisions by key distance
 * rely on.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Key> keys, Interpolation interpolation) : _interpolation(interpolation) {
  for (const Key& key : keys) AddKey(key.timeSecs, key.value);
}

void AnimationCurve::AddKey(float timeSecs, float value) {
  auto at = std::lower_bound(_keys.begin(), _keys.end(), timeSecs,
                             [](const Key& k, float t) { return k.timeSecs < t; });
  if (at != _keys.end() && at->timeSecs == timeSecs) at->value = value;
  else _keys.insert(at, {timeSecs, value});
}

float AnimationCurve::Tangent(size_t i) const {
  // End keys, and a lone key, lack a neighbour on one side and get a flat slope.
  if (i == 0 || i + 1 >= _keys.size()) return 0;
  const Key& prev = _keys[i - 1];
  const Key& key = _keys[i];
  const Key& next = _keys[i + 1];
  if ((key.value - prev.value) * (next.value - key.value) <= 0) return 0;  // a peak, a dip or a plateau
  return (next.value - prev.value) / (next.timeSecs - prev.timeSecs);
}

float AnimationCurve::Evaluate(float t) const {
  if (_keys.empty()) return 0;
  if (t <= _keys.front().timeSecs) return _keys.front().value;
  if (t >= _keys.back().timeSecs) return _keys.back().value;
  // The early returns leave t strictly between the first and last key, so both i and i + 1 are
  // valid. With linear keys (0, 0) and (2, 10), t = 0.5 gives i = 0, s = 0.25 and the value 2.5.
  const auto next = std::upper_bound(_keys.begin(), _keys.end(), t, [](float v, const Key& k) { return v < k.timeSecs; });
  const size_t i = static_cast<size_t>(next - _keys.begin()) - 1;
  const Key& a = _keys[i];
  const Key& b = _keys[i + 1];
  const float span = b.timeSecs - a.timeSecs;
  const float s = (t - a.timeSecs) / span;
  if (_interpolation == Interpolation::Linear) return a.value + (b.value - a.value) * s;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Tangents are slopes per second while s runs from 0 to 1, hence the factor span.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * Tangent(i) + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * span * Tangent(i + 1);
}

}  // namespace engine
