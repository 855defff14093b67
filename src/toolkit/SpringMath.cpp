/*
 * Turns a frame time into whole milliseconds and computes from them the fraction to move or the
 * damping of a velocity. The vector overloads apply one factor to all components, so the direction
 * of motion is kept.
 */
#include "toolkit/SpringMath.h"

#include <algorithm>
#include <cmath>

namespace toolkit {
namespace {

// Rounds to the nearest millisecond: 16.67 ms counts as 17, and a frame under half a millisecond
// moves nothing.
int ElapsedMs(float deltaSecs) { return static_cast<int>(std::lround(std::min(deltaSecs, 1.0f) * 1000.0f)); }

float SpringFactor(float strength, float deltaSecs) {
  const int ms = ElapsedMs(deltaSecs);
  const float step = 0.001f * strength;
  float c = 0;
  // At strength 10 the step is 0.01, so c is 0.01 after 1 ms and 0.0199 after 2 ms.
  for (int i = 0; i < ms; ++i) c += (1 - c) * step;
  return c;
}

// Returns the travel factor and writes the damping factor d.
float DampenFactors(float strength, float deltaSecs, float& d) {
  const int ms = ElapsedMs(deltaSecs);
  // The strength must stay below 1000, or f has no usable logarithm.
  const float f = 1 - 0.001f * strength;
  d = std::pow(f, static_cast<float>(ms));
  const float lnF = std::log(f);
  // Without damping (strength 0) the limit of (d - 1) / ln f is the elapsed milliseconds.
  const float travel = std::fabs(lnF) < 1e-9f ? static_cast<float>(ms) : (d - 1) / lnF;
  return travel * 0.06f;
}

}  // namespace

float SpringLerp(float from, float to, float strength, float deltaSecs) {
  return from + (to - from) * SpringFactor(strength, deltaSecs);
}

engine::Vector2 SpringLerp(engine::Vector2 from, engine::Vector2 to, float strength, float deltaSecs) {
  // A strength above 1000 makes a step larger than 1, which would overshoot the target without the
  // clamp.
  const float c = std::clamp(SpringFactor(strength, deltaSecs), 0.0f, 1.0f);
  return from + (to - from) * c;
}

engine::Vector3 SpringLerp(const engine::Vector3& from, const engine::Vector3& to, float strength, float deltaSecs) {
  const float c = std::clamp(SpringFactor(strength, deltaSecs), 0.0f, 1.0f);
  return from + (to - from) * c;
}

engine::Vector2 SpringDampen(engine::Vector2& velocity, float strength, float deltaSecs) {
  float d = 1;
  const float travel = DampenFactors(strength, deltaSecs, d);
  const engine::Vector2 step = velocity * travel;
  velocity *= d;
  return step;
}

engine::Vector3 SpringDampen(engine::Vector3& velocity, float strength, float deltaSecs) {
  float d = 1;
  const float travel = DampenFactors(strength, deltaSecs, d);
  const engine::Vector3 step = velocity * travel;
  velocity *= d;
  return step;
}

}  // namespace toolkit
