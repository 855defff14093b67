/*
 * Blends each axis of the local scale linearly: from 1 to 3, a factor of 0.5 gives 2. The factor
 * is not clamped here.
 */
#include "toolkit/TweenScale.h"

namespace toolkit {

void TweenScale::OnTweenUpdate(float factor, bool) { GetTransform().SetLocalScale(from + (to - from) * factor); }

TweenScale* TweenScale::Begin(engine::SceneObject* object, float durationSecs, const engine::Vector3& scale) {
  TweenScale* tween = Tween::Begin<TweenScale>(object, durationSecs);
  tween->from = object->GetTransform().LocalScale();
  tween->to = scale;
  tween->FinishIfInstant();
  return tween;
}

}  // namespace toolkit
