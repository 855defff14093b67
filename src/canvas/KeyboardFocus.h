#pragma once
// The keyboard's way through the canvas controls, run by the event system after the pointers.
//
// The focus rests on one of the controls that a click could reach now: a control (an object
// with a pointer handler that takes the focus) whose centre a pointer would hit on it. So in a
// dialog it moves among the dialog's controls, never to the screen under its dimmed background,
// and on a canvas screen among the screen's. Tab goes to the next control in reading order (top
// to bottom, each row left to right), Shift+Tab to the one before, both round the ends; an arrow
// key goes to the nearest control in its direction. Return or Space presses the focused control
// as a pointer would: down while the key is held, up and click when it is let go, so a control
// that wants a long press gets one. Escape is the engine's back key, which closes dialogs.
//
// Nothing shows a focus until one of those keys is pressed: the first puts it on the control
// that starts the focus (else the first one) and presses nothing, except that Return or Space
// presses a control that starts the focus (a dialog's default answer) at once. A touch hides it. When
// the focused control can no longer be reached (a dialog opened over it, or its dialog closed),
// the focus goes to the start of what is on top now. The canvas draws the focus mark, a ring
// around the focused control, over everything else on it.
#include <vector>

#include "engine/Input.h"
#include "engine/Lifetime.h"
#include "engine/math/Vector2.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace canvas {

class EventSystem;

class KeyboardFocus {
 public:
  void Process(engine::Engine& engine, EventSystem& events);
  engine::SceneObject* Focused() const { return _focused.Get(); }

  struct Control {
    engine::SceneObject* object = nullptr;
    engine::Vector2 centre;  // screen pixels, origin bottom-left
    engine::Vector2 size;    // of its bounding box, screen pixels
  };
  // The controls a click could reach now, in reading order.
  static std::vector<Control> ReachableControls(engine::Engine& engine, EventSystem& events);

 private:
  void Release(EventSystem& events, bool click);

  engine::Handle<engine::SceneObject> _focused;
  engine::Handle<engine::SceneObject> _pressed;  // held down by _pressKey
  engine::KeyCode _pressKey = engine::KeyCode::None;
  engine::Vector2 _pressedAt;
};

}  // namespace canvas
