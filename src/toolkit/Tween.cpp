/*
 * Drives a factor between 0 and 1 and hands its eased value to the subclass. Each update uses up
 * the delay first, then moves the factor by the frame's share of the duration, applies it and
 * finishes at the end of its direction. The factor is stored before easing, so reversing midway
 * continues from the same value.
 */
#include "toolkit/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace toolkit {
namespace {

// Each method maps 0 to 0 and 1 to 1; halfway, EaseIn gives about 0.29, EaseOut 0.71 and EaseInOut
// 0.5.
float Ease(Tween::Method method, float f) {
  constexpr float HALF_PI = 1.5707963f;
  switch (method) {
    case Tween::Method::Linear: return f;
    case Tween::Method::EaseIn: return 1 - std::sin(HALF_PI * (1 - f));
    case Tween::Method::EaseOut: return std::sin(HALF_PI * f);
    case Tween::Method::EaseInOut: return f * f * (3 - 2 * f);
  }
  return f;
}

}  // namespace

void Tween::SetOnFinished(Callback callback) {
  _onFinished.clear();
  _onFinished.push_back(std::move(callback));
}

void Tween::Restart(float durationSecs) {
  duration = durationSecs;
  _forward = true;
  _factor = 0;
  _delayElapsed = 0;
  ClearOnFinished();
  // Needed for a tween that is still enabled, where enabling again need not reset the clock.
  ResetRealTime();
  SetEnabled(true);
}

void Tween::Play(bool forward) {
  _forward = forward;
  SetEnabled(true);
}

void Tween::ResetToBeginning() {
  _factor = _forward ? 0.0f : 1.0f;
  _delayElapsed = 0;
  Sample(_factor, false);
}

void Tween::Sample(float factor, bool isFinished) { OnTweenUpdate(Ease(method, std::clamp(factor, 0.0f, 1.0f)), isFinished); }

bool Tween::FinishIfInstant() {
  if (duration > 0) return false;
  _factor = 1;
  Sample(1, true);
  SetEnabled(false);
  return true;
}

void Tween::Update() {
  const float real = RealTimeDelta();
  float dt = ignoreTimeScale ? real : engine::Time::DeltaTime();
  if (_delayElapsed < delay) {
    // With a delay of 0.5 s, 0.45 s elapsed and a frame of 0.1 s, the tween itself gets 0.05 s.
    _delayElapsed += dt;
    if (_delayElapsed < delay) return;
    dt = _delayElapsed - delay;  // the part of this frame after the delay
  }
  const float step = duration > 0 ? dt / duration : 1.0f;
  _factor = std::clamp(_factor + (_forward ? step : -step), 0.0f, 1.0f);
  const bool finished = _forward ? _factor >= 1 : _factor <= 0;
  Sample(_factor, finished);
  if (finished) Finish();
}

void Tween::Finish() {
  // Disabled first, so that a callback that restarts the tween leaves it enabled.
  SetEnabled(false);
  // A copy: a callback may begin the tween again and set callbacks of the next run.
  const std::vector<Callback> callbacks = _onFinished;
  for (const Callback& callback : callbacks) callback(*this);
  if (engine::SceneObject* receiver = eventReceiver.Get(); receiver && !callWhenFinished.empty())
    receiver->SendMessage(callWhenFinished, static_cast<engine::Component*>(this));
}

}  // namespace toolkit
