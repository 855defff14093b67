#pragma once
// Pointer events of the canvas. A component that derives from PointerHandler (or DragHandler,
// ScrollHandler) receives the events of the pointers that hit a graphic on its object or below
// it; the event system delivers them to the handlers of the nearest such object above the hit
// graphic.
#include "engine/math/Vector2.h"

namespace canvas {

struct PointerEvent {
  enum class Button { Primary, Secondary, Middle };
  Button button = Button::Primary;
  int pointerId = 0;
  engine::Vector2 position;       // screen pixels, origin bottom-left
  engine::Vector2 pressPosition;  // where the pointer went down
  engine::Vector2 delta;          // movement since the last event of this pointer
  float scrollDelta = 0;          // scroll events: wheel steps, positive away from the user
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // The pointer went down on this object.
  virtual void OnPointerDown(const PointerEvent&) {}
  // The pointer that went down on this object lifted, wherever it is now.
  virtual void OnPointerUp(const PointerEvent&) {}
  // The pointer lifted over the object it went down on without having moved beyond the drag
  // threshold. Comes after OnPointerUp.
  virtual void OnPointerClick(const PointerEvent&) {}
  // The pointer came over this object / left it (also when it lifts over it).
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

  // Whether the keyboard focus may rest on this control now (see KeyboardFocus).
  virtual bool TakesKeyboardFocus() const { return true; }
  // Whether the focus starts on this control rather than on the first one of its dialog.
  virtual bool StartsKeyboardFocus() const { return false; }
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // The pointer that went down on this object moved beyond the drag threshold.
  virtual void OnBeginDrag(const PointerEvent&) {}
  // Each later movement of that pointer (event.delta) until it lifts.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  // The scroll wheel turned while the mouse was over this object (event.scrollDelta).
  virtual void OnScroll(const PointerEvent&) {}
};

}  // namespace canvas
