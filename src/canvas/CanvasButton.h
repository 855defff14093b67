#pragma once
// A plain clickable area of a canvas: raises `onClick` on a primary-button click while
// interactable. Drop-down lists use it for their items and their outside-tap blocker.
#include "canvas/Event.h"
#include "canvas/PointerHandler.h"
#include "engine/Component.h"

namespace canvas {

class CanvasButton : public engine::Component, public PointerHandler {
 public:
  bool interactable = true;
  bool keyboardFocus = true;  // false: an area that only catches taps (outside a list, say)
  bool startsFocus = false;   // the keyboard focus starts here in its dialog
  Event<> onClick;

  std::string_view TypeName() const override { return "CanvasButton"; }
  bool TakesKeyboardFocus() const override { return interactable && keyboardFocus; }
  bool StartsKeyboardFocus() const override { return startsFocus; }
  void OnPointerClick(const PointerEvent& e) override {
    if (interactable && e.button == PointerEvent::Button::Primary) onClick.Invoke();
  }
};

}  // namespace canvas
