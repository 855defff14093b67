/*
 * Holds a checked state and passes its changes on through Set, which unchecks the rest of the
 * radio group, updates the mark, stores the preference and then notifies the receivers. Clicks go
 * through SetIsChecked, which applies the radio rule; group members uncheck one another through
 * Set, which skips that rule. Until Start has run, Set only records the start state and shows it.
 */
#include "app/ui/MyUICheckbox.h"

#include "app/content/MyUtils.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/TweenAlpha.h"

namespace app {

MyUICheckbox* MyUICheckbox::_current = nullptr;

const engine::MessageTable* MyUICheckbox::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&MyUICheckbox::OnClick>("OnClick"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

void MyUICheckbox::Awake() {
  // A stored state overrides startsChecked, which serves as the default when nothing is stored.
  if (!playerPrefsKey.empty()) startsChecked = GetEngine().Prefs().GetInt(playerPrefsKey, startsChecked ? 1 : 0) > 0;
  SetCheckAlpha(startsChecked, true);
  if (option) {
    option = false;
    if (!radioButtonRoot) radioButtonRoot = Owner().Parent();
  }
}

void MyUICheckbox::Start() {
  if (!eventReceiver) eventReceiver = &Owner();
  mStarted = true;
  // The opposite value makes Set see a change, as it returns early on an equal state. mStarted
  // must be true by now, or Set would only record the value.
  mChecked = !startsChecked;
  Set(startsChecked);
}

void MyUICheckbox::OnClick() {
  if (Enabled()) SetIsChecked(!mChecked);
}

void MyUICheckbox::SetIsChecked(bool value) {
  if (radioButtonRoot && !value && !optionCanBeNone && mStarted) return;
  Set(value);
}

void MyUICheckbox::SetCheckAlpha(bool checked, bool instant) {
  if (!checkSprite) return;
  const float alpha = checked ? 1.0f : 0.0f;
  if (instant)
    checkSprite->SetAlpha(alpha);
  else
    toolkit::TweenAlpha::Begin(&checkSprite->Owner(), CHECK_FADE_SECS, alpha);
}

void MyUICheckbox::Set(bool state) {
  if (!mStarted) {
    startsChecked = state;
    mChecked = state;
    SetCheckAlpha(state, true);
    return;
  }
  if (state == mChecked) return;
  if (state && radioButtonRoot) {
    // Runs before this box's own delivery, since each box unchecked here makes its own and clears
    // `_current` after it. Set(false) does not enter this loop, so the calls go no deeper. Boxes
    // under the same object with another root are left alone.
    for (MyUICheckbox* other : radioButtonRoot->GetComponentsInChildren<MyUICheckbox>(true))
      if (other != this && other->radioButtonRoot == radioButtonRoot.Get()) other->Set(false);
  }
  mChecked = state;
  SetCheckAlpha(state, instantTween);

  {
    struct Delivery {
      explicit Delivery(MyUICheckbox* box) { _current = box; }
      ~Delivery() { _current = nullptr; }
    } delivery(this);  // `current` is cleared also when a receiver throws
    // Stored before the receivers run, so that one reading the preference finds the new state.
    if (!playerPrefsKey.empty()) {
      auto& prefs = GetEngine().Prefs();
      prefs.SetInt(playerPrefsKey, state ? 1 : 0);
      prefs.Flush();
    }
    if (onStateChange) onStateChange(state);
    if (eventReceiver && !functionName.empty()) eventReceiver->SendMessage(functionName, state);
  }
  if (checkAnimation) MyUtils::PlayAnimation(checkAnimation.Get(), "", state);
}

}  // namespace app
