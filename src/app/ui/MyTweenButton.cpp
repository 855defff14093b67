/*
 * Turns pointer input into a press animation and a click event, linked by the tween's end events.
 * The pointer state asks the tween to open or close, one run at a time, and the end of a run
 * starts the next if the pointer state has changed meanwhile. Press sets `pressed`, then fires the
 * click or leaves it pending for an end event; the end of the exit run releases `pressed`,
 * directly or after nextPressDelay. Showing and hiding is separate and works on the canvas group
 * and the object's active state.
 */
#include "app/ui/MyTweenButton.h"

#include <algorithm>

#include "app/content/MyUtils.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace app {

using Primary = canvas::PointerEvent::Button;

void MyTweenButton::Awake() {
  pressTween = GetComponent<canvas::OpenCloseTween>();
  canvasGroup = GetComponent<canvas::CanvasGroup>();
}

void MyTweenButton::Start() {
  if (canvas::OpenCloseTween* tween = pressTween.Get()) {
    tween->introEndEventEnabled = true;
    tween->exitEndEventEnabled = true;
    tween->onIntroEnd.AddListener([this] { EndOfIntroTween(); });
    tween->onExitEnd.AddListener([this] { EndOfExitTween(); });
  }
  _visible = !startVisible;  // so that the start state applies
  SetVisible(startVisible, true);
}

void MyTweenButton::SetIsPointerDown(bool down) {
  _isPointerDown = down;
  // During a run only the wish is recorded; the run's end event calls TweenNowIfNeeded, which
  // catches up.
  if (!isTweeningNow) TweenNowIfNeeded();
}

// Brings the tween in line with the pointer. In a quick tap the press starts the opening run and
// the release only clears the flag; at the end of the intro the tween is open but the pointer is
// up, so it toggles back, and at the end of the exit both agree and tweening stops.
void MyTweenButton::TweenNowIfNeeded() {
  canvas::OpenCloseTween* tween = pressTween.Get();
  if (!tween || tween->IsOpened() == _isPointerDown) {
    isTweeningNow = false;
    return;
  }
  isTweeningNow = true;
  // Forgets how the last run ended, so that a press during this run waits for this run's end.
  if (_isPointerDown) animationState = AnimationState::none;
  tween->Toggle();
}

void MyTweenButton::OnPointerDown(const canvas::PointerEvent& e) {
  if (!_isPointerDown) SetIsPointerDown(true);
  if (pressEventKind == PressEventKind::eventOnPointerDown && e.button == Primary::Primary) Press();
}

void MyTweenButton::OnPointerUp(const canvas::PointerEvent&) {
  if (_isPointerDown) SetIsPointerDown(false);
}

void MyTweenButton::OnPointerExit(const canvas::PointerEvent&) {
  if (_isPointerDown) SetIsPointerDown(false);
}

void MyTweenButton::OnPointerClick(const canvas::PointerEvent& e) {
  if (pressEventKind == PressEventKind::eventOnPointerClick && e.button == Primary::Primary) Press();
}

void MyTweenButton::PlayPressAnimation() {
  // The first call starts the tween, so the second only clears the flag and the end of the intro
  // springs it back. Without a tween neither has a visible effect.
  SetIsPointerDown(true);
  SetIsPointerDown(false);  // the animation springs back once it is down
}

void MyTweenButton::Press() {
  if (pressed) return;
  pressed = true;
  if (clickSound) MyUtils::PlayClip(clickSound, false);
  // Without a press animation there is no moment to wait for.
  const bool now = !pressTween || pressEventDelay == PressEventDelay::invokeImmediately ||
                   (pressEventDelay == PressEventDelay::invokeOnIntroTween && animationState == AnimationState::introPlayed) ||
                   (pressEventDelay == PressEventDelay::invokeOnExitTween && animationState == AnimationState::exitPlayed);
  // With invokeOnIntroTween, a click on a button held until fully down fires here, while one from
  // a quicker tap stays pending for EndOfIntroTween.
  if (now) DoPressNow();
  else pressDelayed = true;
  // Without a tween no exit end will come to release `pressed`, so it is released here and
  // nextPressDelay plays no part.
  if (!pressTween) ClearPressed();
}

void MyTweenButton::DoPressNow() {
  pressed = true;
  // `pressed` is still set while listeners run, so a listener that calls Press is turned away.
  m_ClickEvent.Invoke();
  pressDelayed = false;
}

void MyTweenButton::ClearPressed() { pressed = false; }

void MyTweenButton::EndOfIntroTween() {
  animationState = AnimationState::introPlayed;
  // Goes before the click, so that the spring-back of a lifted finger has begun by the time
  // listeners run.
  TweenNowIfNeeded();
  if (pressDelayed && pressEventDelay == PressEventDelay::invokeOnIntroTween) DoPressNow();
}

void MyTweenButton::EndOfExitTween() {
  animationState = AnimationState::exitPlayed;
  TweenNowIfNeeded();
  // The delay kind is not tested here: a click still pending fires whatever it was waiting for.
  if (pressDelayed) DoPressNow();
  if (nextPressDelay > 0.01f) Invoke("ClearPressed", nextPressDelay);
  else ClearPressed();
}

void MyTweenButton::SetAlpha(float alpha) {
  if (canvasGroup) canvasGroup->alpha = alpha;
}

void MyTweenButton::SetVisible(bool visible, bool immidiately) {
  if (visible == _visible) return;
  // A fade-out left running would end by deactivating an object that has just been shown again.
  StopAllSequences();
  _visible = visible;
  if (immidiately || showHideTime < 0.01f) {
    SetAlpha(visible ? 1 : 0);
    Owner().SetActive(visible);
    return;
  }
  if (visible) {
    // Made transparent before it is activated, so that it does not flash at its old alpha.
    SetAlpha(0);
    Owner().SetActive(true);
  }
  StartSequence(Fade(visible));
}

engine::Sequence MyTweenButton::Fade(bool show) {
  const float from = show ? 0.0f : 1.0f, to = show ? 1.0f : 0.0f;
  for (float t = 0; t < showHideTime;) {
    co_await engine::NextFrame();
    t += engine::Time::DeltaTime();
    // With showHideTime 0.2, after 0.05 s the alpha is 0.25 when showing and 0.75 when hiding; the
    // limit of 1 keeps a long last frame from overshooting.
    SetAlpha(from + (to - from) * std::min(t / showHideTime, 1.0f));
  }
  if (!show) Owner().SetActive(false);
}

const engine::MessageTable* MyTweenButton::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&MyTweenButton::ClearPressed>("ClearPressed"),
      engine::Handler<&MyTweenButton::Press>("Press"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

}  // namespace app
