/*
 * UI camera reports arrive by name through the message table and end in Send, either directly when
 * the trigger matches or, for a long-press button, through LongClickWatch. longClickPressedTime
 * links the two: OnPress sets it, a release or drag clears it, and the watch reads it to choose
 * the message. Showing and hiding go through ShowHideButton, where mVisible changes at once while
 * the object is deactivated only when the fade has finished. TimedShowing hides the button through
 * the same path.
 */
#include "app/ui/MyButton.h"

#include <vector>

#include "app/content/MyUtils.h"
#include "app/ui/MyTweenAlpha.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "toolkit/Anchor.h"
#include "toolkit/ButtonWidget.h"
#include "toolkit/Label.h"
#include "toolkit/UiCamera.h"
#include "toolkit/Widget.h"

namespace app {

namespace {

float Now() { return engine::Time::RealtimeSinceStartup(); }

// The object and its active descendants, depth-first, the object first.
void CollectActive(engine::SceneObject& object, std::vector<engine::Handle<engine::SceneObject>>& out) {
  // An inactive object ends the walk for its whole subtree.
  if (!object.ActiveInHierarchy()) return;
  out.emplace_back(&object);
  for (int i = 0; i < object.ChildCount(); ++i) CollectActive(*object.Child(i), out);
}

}  // namespace

const engine::MessageTable* MyButton::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&MyButton::OnHover>("OnHover"),
      engine::Handler<&MyButton::OnClick>("OnClick"),
      engine::Handler<&MyButton::OnDoubleClick>("OnDoubleClick"),
      engine::Handler<&MyButton::OnDrag>("OnDrag"),
      engine::Handler<&MyButton::OnPress>("OnPress"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

void MyButton::Awake() {
  engine::SceneObject& owner = Owner();
  button = owner.GetComponent<toolkit::ButtonWidget>();
  label = owner.GetComponentInChildren<toolkit::Label>();
  // A background set in the scene is kept; otherwise the button's tween target comes first, then
  // the first widget found.
  if (!background) {
    if (button && button->tweenTarget)
      background = button->tweenTarget.Get();
    else if (auto* widget = owner.GetComponentInChildren<toolkit::Widget>())
      background = &widget->Owner();
  }
  mVisible = owner.ActiveSelf();
  childWidgets.clear();
  for (toolkit::Widget* widget : owner.GetComponentsInChildren<toolkit::Widget>()) childWidgets.emplace_back(widget);
  mAnim = owner.GetComponent<engine::Animation>();
  // Remembers whether the animation ran at creation, so that EnaDisableAnimation does not start
  // one that was switched off in the scene.
  isAnimationActive = mAnim && mAnim->Enabled();
}

void MyButton::Start() { mStarted = true; }

void MyButton::OnEnable() {
  // Hover may have ended while the button was inactive, so the state is read afresh. This goes
  // through OnHover and can therefore send a message for a hover trigger.
  if (mStarted && mHighlighted) OnHover(toolkit::UiCamera::IsHighlighted(&Owner()));
}

std::optional<std::string> MyButton::Text() const {
  if (!label) return std::nullopt;
  return label->Text();
}

void MyButton::SetText(std::string_view text) {
  if (label) label->SetText(std::string(text));
}

// ---- UI camera reports ----

void MyButton::OnHover(bool isOver) {
  if (!Enabled()) return;
  if ((isOver && trigger == Trigger::MouseOver) || (!isOver && trigger == Trigger::MouseOut)) Send(false);
  mHighlighted = isOver;
}

void MyButton::OnClick() {
  // A long-press button sends from its watch, so a click must not send a second message.
  if (Enabled() && trigger == Trigger::Click && !IsLongClickConfigured()) Send(false);
  EnaDisableAnimation(true);
}

void MyButton::OnDoubleClick() {
  if (Enabled() && trigger == Trigger::DoubleClick) Send(false);
}

void MyButton::OnDrag(engine::Vector2 /*delta*/) {
  // A drag ends a long press under way; the watch then sends the normal message.
  longClickPressedTime = 0;
}

void MyButton::OnPress(bool isPressed) {
  if (Enabled()) {
    if (IsLongClickConfigured()) {
      if (instantLongClickEvent) {
        Send(true);
      } else if (isPressed) {
        longClickPressedTime = Now();
        StartSequence(LongClickWatch());
      } else {
        // The running watch sees the 0 when it next wakes and sends the normal message.
        longClickPressedTime = 0;
      }
    } else if ((isPressed && trigger == Trigger::Press) || (!isPressed && trigger == Trigger::Release)) {
      Send(false);
    }
  }
  // The idle animation stops at every press and comes back with the next click.
  if (isPressed) EnaDisableAnimation(false);
}

engine::Sequence MyButton::LongClickWatch() {
  // One watch runs at a time. A new press during it only renews longClickPressedTime, which the
  // running watch then follows.
  if (_isWorking) co_return;
  _isWorking = true;
  engine::ScopeGuard done([this] { _isWorking = false; });
  // With longClickSecs 3 and a press at 10 s, the watch wakes at about 11 and 12 s and then sends
  // the long-click message. A tap released at 10.2 s is noticed at the wake near 11 s and sends
  // the normal one.
  while (longClickPressedTime > 0 && Now() + 1 < longClickPressedTime + longClickSecs) {
    if (longClickSound) MyUtils::PlaySound(longClickSound);
    co_await engine::RealSeconds(1);
  }
  if (longClickPressedTime > 0) {
    // Cleared before sending, since TimedShowing does not hide the button while this is above 0.
    longClickPressedTime = 0;
    Send(true);
  } else {
    Send(false);
  }
}

// ---- messages ----

void MyButton::Send(bool isLongClick) {
  // A copy: a receiver may reconfigure this button.
  const std::string name = isLongClick ? functionNameLongClick : functionName;
  // The fallback is stored, so later sends use the same target.
  if (!messageTarget) messageTarget = &Owner();
  if (sendMessageSound) MyUtils::PlaySound(sendMessageSound);
  engine::Log::Info("Send: " + name);
  if (!name.empty()) {
    const engine::MessageArg self{&Owner()};
    if (includeChildren) {
      // Receivers are gathered before the first message goes out. They are held by handle because
      // one receiver may destroy another that is still to come.
      std::vector<engine::Handle<engine::SceneObject>> receivers;
      CollectActive(*messageTarget, receivers);
      for (const auto& receiver : receivers)
        if (receiver) receiver->SendMessage(name, self);
    } else {
      messageTarget->SendMessage(name, self);
    }
  }
  // The hint follows a normal message only, and also when functionName is empty.
  if (!isLongClick && longClickHint && longClickSecs > 0.1f) {
    if (hintMessageAnchorWidget)
      if (auto* anchor = longClickHint->GetComponent<toolkit::Anchor>()) anchor->container = hintMessageAnchorWidget;
    longClickHint->ShowButtonTimeout(HINT_SHOW_SECS);
  }
}

// ---- showing and hiding ----

void MyButton::EnaDisableAnimation(bool enable) {
  if (mAnim) mAnim->SetEnabled(enable && isAnimationActive);
}

void MyButton::ShowHideButton(bool doVisible) {
  // Repeating the current state does not restart a fade.
  if (doVisible == mVisible) return;
  mVisible = doVisible;
  if (doVisible) {
    Owner().SetActive(true);
    EnaDisableAnimation(true);
  }
  engine::Handle<MyButton> self(this);
  bool faded = false;
  for (const auto& widget : childWidgets) {
    if (!widget) continue;
    faded = true;
    if (doVisible) widget->SetAlpha(0);  // nothing flashes before the fade starts
    MyTweenAlpha* tween = doVisible ? MyTweenAlpha::Begin(&widget->Owner(), buttonShowDelay, 0, buttonAlfa)
                                    : MyTweenAlpha::Begin(&widget->Owner(), buttonHideDelay, buttonAlfa, 0);
    // Each widget's tween reports here. The first one to finish a hide deactivates the object, and
    // the later reports find nothing left to do.
    tween->WhenFinished([self] {
      if (self) self->OnFadeFinished();
    });
  }
  // Without a widget to fade, a hidden button must still go (its tap area with it).
  if (!faded) OnFadeFinished();
}

void MyButton::OnFadeFinished() {
  // mVisible is tested because fade-ins report here too, and a button shown again during its hide
  // must stay active.
  if (Owner().ActiveSelf() && !mVisible) {
    Owner().SetActive(false);
    EnaDisableAnimation(false);
  }
}

void MyButton::HideInstant() {
  mVisible = false;
  Owner().SetActive(false);
  EnaDisableAnimation(false);
}

void MyButton::ShowButtonTimeout(float secs) {
  if (mVisible) {
    // Only the start moves: the running sequence keeps its own secs and the new value is not used.
    startTime = Now();  // lengthens a timed showing under way
    return;
  }
  ShowHideButton(true);
  // A button hidden by other means leaves its sequence waiting for the next frame. Left running,
  // it would join the new showing and later clear the new id.
  if (_timedShowing) StopSequence(_timedShowing);
  _timedShowing = StartSequence(TimedShowing(secs));
}

engine::Sequence MyButton::TimedShowing(float secs) {
  startTime = Now();
  while (mVisible) {
    // A long press under way postpones the hiding until it has ended.
    if (Now() - startTime >= secs && !(longClickPressedTime > 0)) {
      SetButtonVisible(false);
      break;
    }
    co_await engine::NextFrame();
  }
  _timedShowing = 0;
}

}  // namespace app
