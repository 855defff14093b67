#pragma once
// The two motion formulas of the toolkit, stepped per elapsed millisecond so that the motion is
// the same at any frame rate. A frame longer than 1 s counts as exactly 1 s.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace toolkit {

// Spring step: moves `from` towards `to` by the fraction c, where c starts at 0 and, once per
// elapsed millisecond, c += (1 - c) * 0.001 * strength. The float form does not clamp c.
float SpringLerp(float from, float to, float strength, float deltaSecs);
engine::Vector2 SpringLerp(engine::Vector2 from, engine::Vector2 to, float strength, float deltaSecs);
engine::Vector3 SpringLerp(const engine::Vector3& from, const engine::Vector3& to, float strength, float deltaSecs);

// Momentum damping: with f = 1 - 0.001 * strength and d = f ^ elapsed milliseconds, returns the
// distance travelled this frame, velocity * (d - 1) / ln(f) * 0.06, and damps velocity by d.
engine::Vector2 SpringDampen(engine::Vector2& velocity, float strength, float deltaSecs);
engine::Vector3 SpringDampen(engine::Vector3& velocity, float strength, float deltaSecs);

}  // namespace toolkit
