#pragma once
// A canvas button that plays a press animation while it is held (its press tween, an
// OpenCloseTween whose opened state is "held down"), fires its click event at a chosen moment
// of that animation, refuses further presses until nextPressDelay after the spring-back, and
// fades itself in and out (the CanvasGroup on its object).
//
// With the default invokeOnIntroTween a quick tap fires when the animation reaches its down
// position, although the finger has already lifted; tapping three times quickly fires once.
// Without a press tween the click fires at once.
#include <memory>

#include "canvas/CanvasGroup.h"
#include "canvas/Event.h"
#include "canvas/OpenCloseTween.h"
#include "canvas/PointerHandler.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Sequence.h"

namespace engine {
class AudioClip;
}

namespace app {

class MyTweenButton : public engine::Component, public canvas::PointerHandler {
 public:
  enum class PressEventKind { eventOnPointerClick = 0, eventOnPointerDown = 1 };
  enum class PressEventDelay { invokeImmediately = 0, invokeOnIntroTween = 1, invokeOnExitTween = 2 };
  enum class AnimationState { none = 0, introPlayed = 1, exitPlayed = 2 };
  using ButtonClickedEvent = canvas::Event<>;

  // ---- set in the scene ----
  PressEventKind pressEventKind = PressEventKind::eventOnPointerClick;
  PressEventDelay pressEventDelay = PressEventDelay::invokeOnIntroTween;
  std::shared_ptr<engine::AudioClip> clickSound;
  float showHideTime = 0.2f;
  float nextPressDelay = 0.5f;
  bool startVisible = true;
  ButtonClickedEvent m_ClickEvent;

  // ---- kept by the component ----
  bool isTweeningNow = false;
  bool pressDelayed = false;
  bool pressed = false;
  engine::Handle<canvas::OpenCloseTween> pressTween;  // the one on this object
  engine::Handle<canvas::CanvasGroup> canvasGroup;    // the one on this object
  AnimationState animationState = AnimationState::none;

  bool Visible() const { return _visible; }
  void SetVisible(bool visible) { SetVisible(visible, false); }
  void SetVisible(bool visible, bool immidiately);
  bool IsPointerDown() const { return _isPointerDown; }
  void SetIsPointerDown(bool down);
  ButtonClickedEvent& clickEvent() { return m_ClickEvent; }

  // Accepts a press unless one is being handled; the click event fires now or at its moment.
  void Press();
  void DoPressNow();
  void ClearPressed();
  // Plays the press animation once, as a quick tap would, without pressing: the feedback of a
  // key that answers for the button.
  void PlayPressAnimation();

  void OnPointerDown(const canvas::PointerEvent& e) override;
  void OnPointerUp(const canvas::PointerEvent& e) override;
  void OnPointerExit(const canvas::PointerEvent& e) override;
  void OnPointerClick(const canvas::PointerEvent& e) override;
  bool TakesKeyboardFocus() const override { return _visible; }

  std::string_view TypeName() const override { return "MyTweenButton"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void TweenNowIfNeeded();
  void EndOfIntroTween();
  void EndOfExitTween();
  void SetAlpha(float alpha);
  engine::Sequence Fade(bool show);

  bool _visible = true;
  bool _isPointerDown = false;
};

}  // namespace app
