#include "app/study/MySpringPosition.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "toolkit/SpringMath.h"

namespace app {

namespace {
constexpr float THRESHOLD_FRACTION = 0.001f;
constexpr float NO_LIMIT_SQR = 1e-10f;
constexpr float MIN_INCREASE_TIME_SECS = 0.01f;
}  // namespace

MySpringPosition* MySpringPosition::Begin(engine::SceneObject* object, const engine::Vector3& pos, float strength) {
  auto* spring = object->GetComponent<MySpringPosition>();
  if (!spring) spring = object->AddComponent<MySpringPosition>();
  spring->target = pos;
  spring->strength = strength;
  spring->onFinished = nullptr;
  spring->speedStartLimit = {0, 0};
  spring->increaseSpeedTimeSecs = 0;
  if (!spring->Enabled()) {
    spring->mThreshold = 0;
    spring->SetEnabled(true);
  }
  return spring;
}

engine::Vector3 MySpringPosition::Position() const {
  return worldSpace ? GetTransform().Position() : GetTransform().LocalPosition();
}

void MySpringPosition::SetPosition(const engine::Vector3& position) {
  if (worldSpace)
    GetTransform().SetPosition(position);
  else
    GetTransform().SetLocalPosition(position);
}

void MySpringPosition::Update() {
  const float dt = ignoreTimeScale ? RealTimeDelta() : engine::Time::DeltaTime();
  engine::Vector3 position = Position();
  if (mThreshold == 0) mThreshold = (target - position).Length() * THRESHOLD_FRACTION;
  const engine::Vector3 next = toolkit::SpringLerp(position, target, strength, dt);

  if (!worldSpace || speedStartLimit.SqrLength() < NO_LIMIT_SQR) {
    position = next;
  } else {
    const engine::Vector3 d = next - position;
    const engine::Vector2 limit{std::fabs(speedStartLimit.x), std::fabs(speedStartLimit.y)};
    const engine::Vector2 c{std::clamp(d.x, -limit.x, limit.x), std::clamp(d.y, -limit.y, limit.y)};
    if (increaseSpeedTimeSecs > MIN_INCREASE_TIME_SECS) {
      const engine::Vector2 e = (d.XY() - c) * (dt / increaseSpeedTimeSecs);
      position += engine::Vector3(c.x + e.x, c.y + e.y, d.z);
      speedStartLimit += e;
    } else {
      position += engine::Vector3(c.x, c.y, d.z);
    }
  }
  SetPosition(position);

  if ((target - position).Length() <= mThreshold) {
    SetPosition(target);
    // Idle before reporting, so that a spring begun by the report runs; the callback is called
    // from a copy, as such a Begin replaces it.
    SetEnabled(false);
    if (const auto finished = onFinished) finished(*this);
    if (eventReceiver && !callWhenFinished.empty())
      eventReceiver->SendMessage(callWhenFinished, static_cast<engine::Component*>(this));
  }
}

}  // namespace app
