#pragma once
// A key-framed float over time. Between keys it interpolates linearly or smoothly (cubic
// Hermite with automatic tangents: the slope through the neighbouring keys, flat at the ends
// and at a key that is a local peak or dip, so the motion never swings past a turning key). Before
// the first key it holds the first value, after the last key the last one.
#include <cstddef>
#include <vector>

namespace engine {

class AnimationCurve {
 public:
  enum class Interpolation { Linear, Smooth };
  struct Key {
    float timeSecs;
    float value;
  };

  AnimationCurve() = default;
  AnimationCurve(std::vector<Key> keys, Interpolation interpolation = Interpolation::Linear);
  static AnimationCurve Linear(std::vector<Key> keys) { return {std::move(keys), Interpolation::Linear}; }
  static AnimationCurve Smooth(std::vector<Key> keys) { return {std::move(keys), Interpolation::Smooth}; }

  // Adds a key, keeping the keys sorted by time (a key at an existing time replaces it).
  void AddKey(float timeSecs, float value);
  float Evaluate(float timeSecs) const;
  const std::vector<Key>& Keys() const { return _keys; }
  Interpolation GetInterpolation() const { return _interpolation; }
  float LastKeyTime() const { return _keys.empty() ? 0.0f : _keys.back().timeSecs; }

 private:
  float Tangent(std::size_t index) const;
  std::vector<Key> _keys;
  Interpolation _interpolation = Interpolation::Linear;
};

}  // namespace engine
