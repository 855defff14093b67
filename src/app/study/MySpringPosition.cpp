/*
 * Caps the step of the toolkit's spring on x and y, and lets the cap rise from frame to frame.
 */
#include "app/study/MySpringPosition.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {
constexpr float NO_LIMIT_SQR = 1e-10f;
constexpr float MIN_INCREASE_TIME_SECS = 0.01f;
}  // namespace

void MySpringPosition::Aim(const engine::Vector3& position, float newStrength) {
  // A limit belongs to one glide; kept, it would slow the next one.
  speedStartLimit = {0, 0};
  increaseSpeedTimeSecs = 0;
  SpringPosition::Aim(position, newStrength);
}

engine::Vector3 MySpringPosition::Step(const engine::Vector3& position, float dt) {
  const engine::Vector3 next = SpringPosition::Step(position, dt);
  // Without a limit, or in local space, the spring's own step stands.
  if (!worldSpace || speedStartLimit.SqrLength() < NO_LIMIT_SQR) return next;
  const engine::Vector3 d = next - position;
  const engine::Vector2 limit{std::fabs(speedStartLimit.x), std::fabs(speedStartLimit.y)};
  const engine::Vector2 c{std::clamp(d.x, -limit.x, limit.x), std::clamp(d.y, -limit.y, limit.y)};
  if (increaseSpeedTimeSecs <= MIN_INCREASE_TIME_SECS) return position + engine::Vector3(c.x, c.y, d.z);
  // The limit rises by the part of the free step it held back, scaled by dt / increase time.
  const engine::Vector2 e = (d.XY() - c) * (dt / increaseSpeedTimeSecs);
  speedStartLimit += e;
  return position + engine::Vector3(c.x + e.x, c.y + e.y, d.z);
}

}  // namespace app
