/*
 * A press is just its start time: Update measures it until onHeld fires, LetGo ends it early with
 * onTapped, and both clear it before firing, so a release after onHeld does nothing.
 */
#include "app/ui/HoldButton.h"

#include <algorithm>

#include "canvas/RectTransform.h"
#include "engine/Time.h"

namespace app {

void HoldButton::OnPointerDown(const canvas::PointerEvent&) { _pressedAt = engine::Time::RealtimeSinceStartup(); }

void HoldButton::OnPointerUp(const canvas::PointerEvent&) { LetGo(); }

void HoldButton::OnPointerExit(const canvas::PointerEvent&) { LetGo(); }

// Drops a held press without firing either event.
void HoldButton::OnDisable() {
  _pressedAt = -1;
  ShowProgress(0);
}

void HoldButton::LetGo() {
  if (!IsHeld()) return;
  _pressedAt = -1;
  ShowProgress(0);
  onTapped.Invoke();
}

void HoldButton::Update() {
  if (!IsHeld()) return;
  const double held = engine::Time::RealtimeSinceStartup() - _pressedAt;
  if (held < holdSecs) {
    // With holdSecs 2, 0.5 s held gives 0.25.
    ShowProgress(static_cast<float>(held / holdSecs));
    return;
  }
  _pressedAt = -1;
  ShowProgress(1);
  onHeld.Invoke();
}

void HoldButton::ShowProgress(float share) {
  if (!fill) return;
  fill->anchorMin = {0, 0};
  fill->anchorMax = {std::clamp(share, 0.0f, 1.0f), 1};
  // Zero size and offset leave the anchors alone to set the width.
  fill->sizeDelta = {0, 0};
  fill->anchoredPosition = {0, 0};
}

}  // namespace app
