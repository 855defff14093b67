/*
 * Blends an alpha between two ends and writes it to a panel or widget that is looked up once and
 * then kept. Awake does the lookup, and SetAlpha repeats it while there is no target, so a tween
 * driven before it wakes still has something to change.
 */
#include "app/ui/MyTweenAlpha.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "toolkit/Panel.h"
#include "toolkit/Widget.h"

namespace app {

void MyTweenAlpha::Awake() {
  Tween::Awake();
  FindTarget();
}

// A target set beforehand is kept; otherwise a panel on this object rules out the widget search.
void MyTweenAlpha::FindTarget() {
  if (mPanel || mWidget) return;
  mPanel = GetComponent<toolkit::Panel>();
  if (!mPanel) mWidget = Owner().GetComponentInChildren<toolkit::Widget>(true);
}

float MyTweenAlpha::Alpha() const {
  if (toolkit::Widget* widget = mWidget.Get()) return widget->Alpha();
  if (toolkit::Panel* panel = mPanel.Get()) return panel->alpha;
  return 0;
}

void MyTweenAlpha::SetAlpha(float alpha) {
  FindTarget();  // a tween begun inside a build scope has not woken yet
  if (toolkit::Widget* widget = mWidget.Get())
    widget->SetAlpha(alpha);
  else if (toolkit::Panel* panel = mPanel.Get())
    panel->alpha = alpha;
}

void MyTweenAlpha::OnTweenUpdate(float factor, bool /*finished*/) {
  // Fading from 1 to 0, a factor of 0.25 gives 0.75, and 1.2 counts as 1, so an overshooting
  // factor cannot pass `to`.
  const float f = std::clamp(factor, 0.0f, 1.0f);
  SetAlpha(from + (to - from) * f);
}

MyTweenAlpha* MyTweenAlpha::Begin(engine::SceneObject* go, float duration, float fromAlfa, float toAlpha) {
  MyTweenAlpha* tween = Tween::Begin<MyTweenAlpha>(go, duration);
  tween->from = fromAlfa;
  tween->to = toAlpha;
  // Comes after both ends are set, because an instant tween applies its end value here.
  tween->FinishIfInstant();
  return tween;
}

void MyTweenAlpha::WhenFinished(std::function<void()> callback) {
  // A finished tween is disabled, and its finished event will not come again for a late listener.
  // `callback` must not be empty, as it is called untested.
  if (!Enabled()) {
    callback();
    return;
  }
  AddOnFinished([callback = std::move(callback)](toolkit::Tween&) { callback(); });
}

}  // namespace app
