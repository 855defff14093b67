/*
 * Turns one hold of the back key into the button's press, release and click, spread over frames.
 */
#include "app/navigation/BackKeyButton.h"

#include "app/ui/MyButton.h"
#include "engine/Input.h"

namespace app {

void BackKeyButton::OnBackKey() {
  if (button && !_pressed) StartSequence(PressWhileTheKeyIsHeld());
}

engine::Sequence BackKeyButton::PressWhileTheKeyIsHeld() {
  _pressed = true;
  // Also resets the flag when the button vanishes mid-hold and the sequence ends early.
  engine::ScopeGuard done([this] { _pressed = false; });
  button->OnPress(true);
  do co_await engine::NextFrame();
  while (button && engine::Input::Current().GetKey(engine::KeyCode::Escape));
  if (!button) co_return;
  button->OnPress(false);
  button->OnClick();
}

}  // namespace app
