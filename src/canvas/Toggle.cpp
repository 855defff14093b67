/*
 * Runs clicks and both setters through Apply, which updates the mark, the state, the group and the
 * listeners, in that order.
 */
#include "canvas/Toggle.h"

#include "canvas/Graphic.h"
#include "canvas/ToggleGroup.h"

namespace canvas {

void Toggle::Awake() {
  if (Graphic* mark = checkMark.Get()) mark->SetEnabled(_isOn);
}

void Toggle::SetIsOn(bool on) { Apply(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::Apply(bool on, bool notify) {
  // Comes before the early return, so the mark is brought into line even when the value stays the
  // same.
  if (Graphic* mark = checkMark.Get()) mark->SetEnabled(on);
  if (on == _isOn) return;
  // Stored first, so the group and the listeners already see the new state.
  _isOn = on;
  if (on)
    if (ToggleGroup* g = group.Get()) g->NotifyOn(*this, notify);
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEvent& e) {
  if (!interactable || e.button != PointerEvent::Button::Primary) return;
  if (_isOn) {
    const ToggleGroup* g = group.Get();
    if (g && !g->allowSwitchOff) return;
  }
  SetIsOn(!_isOn);
}

}  // namespace canvas
