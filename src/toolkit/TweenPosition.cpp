/*
 * Writes a linear blend of `from` and `to` into the local position: between x 0 and x 8, a factor
 * of 0.25 gives 2.
 */
#include "toolkit/TweenPosition.h"

namespace toolkit {

void TweenPosition::OnTweenUpdate(float factor, bool) { GetTransform().SetLocalPosition(from + (to - from) * factor); }

TweenPosition* TweenPosition::Begin(engine::SceneObject* object, float durationSecs, const engine::Vector3& position) {
  TweenPosition* tween = Tween::Begin<TweenPosition>(object, durationSecs);
  tween->from = object->GetTransform().LocalPosition();
  tween->to = position;
  tween->FinishIfInstant();
  return tween;
}

}  // namespace toolkit
