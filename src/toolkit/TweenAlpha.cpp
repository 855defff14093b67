/*
 * Each tween step blends `from` and `to` by the factor and writes the result through SetValue,
 * which, like Value, first looks up the target.
 */
#include "toolkit/TweenAlpha.h"

#include "toolkit/Panel.h"
#include "toolkit/Widget.h"

namespace toolkit {

void TweenAlpha::FindTarget() {
  // Once either handle is set the search is skipped; a panel on the object itself wins over
  // widgets below it.
  if (_panel || _widget) return;
  _panel = GetComponent<Panel>();
  if (!_panel) _widget = Owner().GetComponentInChildren<Widget>(true);
}

float TweenAlpha::Value() {
  FindTarget();
  if (Panel* p = _panel.Get()) return p->alpha;
  if (Widget* w = _widget.Get()) return w->Alpha();
  return 0;
}

void TweenAlpha::SetValue(float alpha) {
  FindTarget();
  if (Panel* p = _panel.Get())
    p->alpha = alpha;
  else if (Widget* w = _widget.Get())
    w->SetAlpha(alpha);
}

void TweenAlpha::OnTweenUpdate(float factor, bool) { SetValue(from + (to - from) * factor); }

TweenAlpha* TweenAlpha::Begin(engine::SceneObject* object, float durationSecs, float alpha) {
  TweenAlpha* tween = Tween::Begin<TweenAlpha>(object, durationSecs);
  // Read before FinishIfInstant, which may already put `to` in place.
  tween->from = tween->Value();
  tween->to = alpha;
  tween->FinishIfInstant();
  return tween;
}

}  // namespace toolkit
