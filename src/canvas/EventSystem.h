#pragma once
// Turns touches into the canvas's pointer events. It processes input before the toolkit's UI
// cameras (INPUT_ORDER is lower than theirs): a touch that goes down on a raycast-target graphic
// of any canvas (the topmost canvas by camera depth first) is claimed for its whole life
// (engine::Input::ClaimTouch), so the layers beneath never see it; a touch that goes down
// elsewhere is left to them. A dialog therefore gets the touches that fall on it, and a
// full-screen background image blocks everything under it.
//
// Per pointer: enter and down when it goes down, exit and enter as it moves between objects,
// begin-drag once it has moved more than `pixelDragThreshold` from where it went down (which
// also cancels the click), up when it lifts, then click when it lifts over the object it went
// down on, then exit. Controls under a canvas group that is not interactable still block the
// touch but receive nothing. The scroll wheel goes to the scroll handlers above the graphic
// under the mouse.
//
// The engine's input reports no mouse buttons, so every pointer is the primary button.
//
// After the pointers it runs the keyboard focus (KeyboardFocus): Tab and the arrow keys move it
// among the controls a click could reach, Return and Space press the focused one.
#include <optional>
#include <vector>

#include "canvas/KeyboardFocus.h"
#include "canvas/PointerHandler.h"
#include "engine/Component.h"
#include "engine/FramePhases.h"
#include "engine/Input.h"

namespace engine {
class Engine;
}

namespace canvas {

class Canvas;

class EventSystem : public engine::Component, public engine::InputProcessor {
 public:
  static constexpr int INPUT_ORDER = -100;
  int pixelDragThreshold = 10;

  std::string_view TypeName() const override { return "EventSystem"; }
  int InputOrder() const override { return INPUT_ORDER; }
  void ProcessInput() override;

  // The running engine's event system, if any.
  static EventSystem* Current();
  // Makes one (an object "EventSystem" kept across scene loads) when the engine has none.
  static EventSystem& Ensure(engine::Engine& engine);

  // The object whose handlers a touch at `screenPx` would reach, if any.
  engine::SceneObject* HandlerObjectAt(engine::Vector2 screenPx);

  // The control the keyboard focus is on; none while it is hidden.
  engine::SceneObject* FocusedControl() const { return _keyboard.Focused(); }
  // A press of `target` by the keyboard at `screenPx`: enter and down now; later up, then click
  // when `click`, then exit.
  void PressFromKeyboard(engine::SceneObject* target, engine::Vector2 screenPx);
  void ReleaseFromKeyboard(engine::SceneObject* target, engine::Vector2 screenPx, bool click);

 protected:
  void OnDisable() override;

 private:
  struct Pointer {
    int fingerId = 0;
    engine::Handle<engine::SceneObject> pressed;
    engine::Handle<engine::SceneObject> hovered;
    engine::Handle<engine::SceneObject> dragTarget;
    engine::Vector2 pressPosition;
    engine::Vector2 lastPosition;
    bool dragging = false;
    bool clickable = true;
  };
  struct Target {
    bool hit = false;                         // the touch landed on a canvas graphic
    engine::SceneObject* handlers = nullptr;  // nearest object with pointer handlers
    engine::SceneObject* dragHandlers = nullptr;
    engine::SceneObject* scrollHandlers = nullptr;
  };
  Target TargetAt(engine::Vector2 screenPx);
  void Began(const engine::Touch& touch);
  void Moved(Pointer& p, const engine::Touch& touch);
  void Lifted(Pointer& p, const engine::Touch& touch);
  // Claims the mouse pointer while it is over a canvas graphic and delivers the scroll wheel.
  void ProcessMouse(engine::Input& input);
  static PointerEvent EventOf(const Pointer& p, const engine::Touch& touch);

  static constexpr int KEYBOARD_POINTER_ID = -1;

  std::vector<Pointer> _pointers;
  KeyboardFocus _keyboard;
  std::optional<engine::Vector2> _mouseSeenAt;  // where the mouse was last looked up
  std::vector<Canvas*> _canvases;               // of the last look-up, kept for the next
  std::vector<int> _presentFingers;             // of the last frame, kept likewise
  bool _mouseOverCanvas = false;                // it was over a canvas graphic then
};

}  // namespace canvas
