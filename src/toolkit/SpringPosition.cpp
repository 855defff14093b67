/*
 * Runs a spring from Aim to arrival: each update picks a clock, steps the position in the chosen
 * space and compares the remaining distance with a threshold measured on the first update. Arrival
 * writes the exact target, so no remainder of the approach is left.
 */
#include "toolkit/SpringPosition.h"

#include "engine/Time.h"
#include "toolkit/SpringMath.h"

namespace toolkit {

namespace {
constexpr float THRESHOLD_FRACTION = 0.001f;
}

void SpringPosition::Aim(const engine::Vector3& position, float newStrength) {
  target = position;
  strength = newStrength;
  onFinished = nullptr;
  if (!Enabled()) {
    _threshold = 0;
    SetEnabled(true);
  }
}

engine::Vector3 SpringPosition::Step(const engine::Vector3& position, float dt) {
  return SpringLerp(position, target, strength, dt);
}

engine::Vector3 SpringPosition::CurrentPosition() const {
  return worldSpace ? GetTransform().Position() : GetTransform().LocalPosition();
}

void SpringPosition::SetCurrentPosition(const engine::Vector3& p) {
  if (worldSpace)
    GetTransform().SetPosition(p);
  else
    GetTransform().SetLocalPosition(p);
}

void SpringPosition::Update() {
  // Read on scaled time too, so that switching to real time midway does not bring in all the time
  // since the last read.
  const float real = RealTimeDelta();
  const float dt = ignoreTimeScale ? real : engine::Time::DeltaTime();
  engine::Vector3 position = CurrentPosition();
  // Zero means not yet measured: a way of 200 units gives 0.2. Starting on the target leaves it at
  // zero, and the spring finishes in this same update.
  if (_threshold == 0) _threshold = (target - position).Length() * THRESHOLD_FRACTION;
  position = Step(position, dt);
  SetCurrentPosition(position);
  if ((target - position).Length() > _threshold) return;
  SetCurrentPosition(target);
  // Idle before reporting, so that a spring begun by the report runs; the callback is called
  // from a copy, as such a Begin replaces it.
  SetEnabled(false);
  if (const auto callback = onFinished) callback(*this);
  if (engine::SceneObject* receiver = eventReceiver.Get(); receiver && !callWhenFinished.empty())
    receiver->SendMessage(callWhenFinished, static_cast<engine::Component*>(this));
}

}  // namespace toolkit
