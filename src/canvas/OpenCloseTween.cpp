/*
 * Interpolates a rectangle's scale, position and alpha between two sets of values. Toggle flips
 * the state and records the start values; Update then moves from those to the values of the new
 * state, with one elapsed time driving them together.
 */
#include "canvas/OpenCloseTween.h"

#include "canvas/CanvasGroup.h"
#include "canvas/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace canvas {

RectTransform* OpenCloseTween::Target() const {
  if (RectTransform* t = target.Get()) return t;
  return GetComponent<RectTransform>();
}

OpenCloseTween::Values OpenCloseTween::ValuesOf(bool opened) const {
  return opened ? Values{openedScale, openedPosition, openedAlpha} : Values{closedScale, closedPosition, closedAlpha};
}

OpenCloseTween::Values OpenCloseTween::Current() const {
  // The state's values stand in for what cannot be read, such as the alpha of a target without a
  // canvas group.
  Values v = ValuesOf(_opened);
  if (const RectTransform* t = Target()) {
    v.scale = t->GetTransform().LocalScale();
    v.position = t->anchoredPosition;
    if (const auto* group = t->GetComponent<CanvasGroup>()) v.alpha = group->alpha;
  }
  return v;
}

void OpenCloseTween::Apply(const Values& v) const {
  RectTransform* t = Target();
  if (!t) return;
  if (animateScale) t->GetTransform().SetLocalScale(v.scale);
  if (animatePosition) t->anchoredPosition = v.position;
  if (animateAlpha)
    if (auto* group = t->GetComponent<CanvasGroup>()) group->alpha = v.alpha;
}

void OpenCloseTween::Toggle() {
  // A turnaround starts from the target's present values and takes the full duration of the new
  // direction. At rest the configured values are used, even if the target was moved meanwhile.
  _from = _playing ? Current() : ValuesOf(_opened);
  _opened = !_opened;
  _playing = true;
  _elapsedSecs = 0;
  Apply(_from);
}

void OpenCloseTween::ForceState(bool opened) {
  _opened = opened;
  _playing = false;
}

void OpenCloseTween::Snap(bool opened) {
  ForceState(opened);
  Apply(ValuesOf(opened));
}

void OpenCloseTween::Update() {
  if (!_playing) return;
  _elapsedSecs += useUnscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
  const float duration = _opened ? introSecs : exitSecs;
  // A duration of zero ends at the next Update. t may pass 1 here; Evaluate clamps it.
  const float t = duration > 0 ? _elapsedSecs / duration : 1;
  const float e = Evaluate(_opened ? introEase : exitEase, t);
  const Values to = ValuesOf(_opened);
  Apply({_from.scale + (to.scale - _from.scale) * e, _from.position + (to.position - _from.position) * e,
         _from.alpha + (to.alpha - _from.alpha) * e});
  if (t < 1) return;
  // Cleared before the events, so a Toggle made by a listener stays in force.
  _playing = false;
  // The end reached, even when a listener of the intro's end turns the tween around.
  if (_opened) {
    if (introEndEventEnabled) onIntroEnd.Invoke();
  } else if (exitEndEventEnabled) {
    onExitEnd.Invoke();
  }
}

}  // namespace canvas
