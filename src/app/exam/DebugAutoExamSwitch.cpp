/*
 * Counts presses in a time window that opens with the first one, and flips the switch when enough
 * have come.
 */
#include "app/exam/DebugAutoExamSwitch.h"

#include "app/content/MyUtils.h"
#include "app/exam/DebugAutoExamOnOff.h"
#include "engine/Time.h"

namespace app {

const engine::MessageTable* DebugAutoExamSwitch::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {engine::Handler<&DebugAutoExamSwitch::OnPress>("OnPress")};
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

void DebugAutoExamSwitch::OnPress(bool isPressed) {
  if (!isPressed) return;
  const float now = engine::Time::RealtimeSinceStartup();
  // The window does not slide: with 4 seconds, a press 4.5 seconds after the first one starts a
  // new count at 1.
  if (_presses == 0 || now - _firstPressTime > windowSecs) {
    _presses = 0;
    _firstPressTime = now;
  }
  if (++_presses < pressCount) return;
  _presses = 0;
  const bool on = DebugAutoExamOnOff::Toggle();
  MyUtils::PlaySound(on ? soundOn : soundOff);
  if (target) target->Refresh();
}

}  // namespace app
