#include "toolkit/SpringPosition.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "toolkit/SpringMath.h"

namespace toolkit {

SpringPosition* SpringPosition::Begin(engine::SceneObject* object, const engine::Vector3& position, float strength) {
  auto* spring = object->GetComponent<SpringPosition>();
  if (!spring) spring = object->AddComponent<SpringPosition>();
  spring->target = position;
  spring->strength = strength;
  spring->onFinished = nullptr;
  if (!spring->Enabled()) {
    spring->_threshold = 0;
    spring->SetEnabled(true);
  }
  return spring;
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
  const float real = RealTimeDelta();
  const float dt = ignoreTimeScale ? real : engine::Time::DeltaTime();
  engine::Vector3 position = CurrentPosition();
  if (_threshold == 0) _threshold = (target - position).Length() * 0.001f;
  position = SpringLerp(position, target, strength, dt);
  SetCurrentPosition(position);
  if ((target - position).Length() > _threshold) return;
  SetCurrentPosition(target);
  SetEnabled(false);
  // Called from a copy: the callback may Begin the next spring, which replaces onFinished.
  if (const auto callback = onFinished) callback(*this);
  if (engine::SceneObject* receiver = eventReceiver.Get(); receiver && !callWhenFinished.empty())
    receiver->SendMessage(callWhenFinished, static_cast<engine::Component*>(this));
}

}  // namespace toolkit
