/*
 * Turns the frame's touches, then the mouse, then the keyboard into calls on handler components.
 * TargetAt answers what lies under a screen point for touches and mouse alike, and Send delivers
 * the event to the object found. A touch that lands on a canvas gets a record in `_pointers`:
 * Began adds it, Moved updates it, and ProcessInput takes it out before Lifted sends the last
 * events. A touch without a record is ignored until it ends. Records hold their objects by handle,
 * so an object destroyed during a touch simply stops receiving.
 */
#include "canvas/EventSystem.h"

#include <algorithm>

#include "canvas/Canvas.h"
#include "canvas/Graphic.h"
#include "engine/Engine.h"
#include "engine/InsertionSort.h"
#include "engine/SceneObject.h"

namespace canvas {

using engine::SceneObject;
using engine::Touch;

namespace {

// The handler interfaces are not components themselves, so each component is cross-cast to H. A
// disabled handler does not count, which lets NearestWith go on to the parent.
template <class H>
bool HasHandler(const SceneObject& object) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    engine::Component* c = object.ComponentAt(i);
    if (dynamic_cast<H*>(c) && c->IsActiveAndEnabled()) return true;
  }
  return false;
}

// The search starts at the object itself and climbs, so a hit on a plain label inside a control
// resolves to the control.
template <class H>
SceneObject* NearestWith(SceneObject* object) {
  for (SceneObject* o = object; o; o = o->Parent())
    if (HasHandler<H>(*o)) return o;
  return nullptr;
}

// Calls `f` on every enabled handler of `object` (the object may be gone: nothing happens).
template <class H, class F>
void Send(SceneObject* object, F&& f) {
  if (!object) return;
  // Handles are gathered before the first call because a handler may destroy or disable
  // components, its own object's included. Each one is checked again just before its turn.
  std::vector<engine::Handle<engine::Component>> targets;
  for (int i = 0; i < object->ComponentCount(); ++i)
    if (dynamic_cast<H*>(object->ComponentAt(i))) targets.emplace_back(object->ComponentAt(i));
  for (auto& c : targets)
    if (c && c->IsActiveAndEnabled()) f(*dynamic_cast<H*>(c.Get()));
}

}  // namespace

EventSystem* EventSystem::Current() {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  return e ? e->FindObjectOfType<EventSystem>() : nullptr;
}

EventSystem& EventSystem::Ensure(engine::Engine& engine) {
  if (auto* existing = engine.FindObjectOfType<EventSystem>(true)) return *existing;
  SceneObject* object = engine.PersistentScene().CreateObject("EventSystem");
  return *object->AddComponent<EventSystem>();
}

EventSystem::Target EventSystem::TargetAt(engine::Vector2 screenPx) {
  std::vector<Canvas*>& canvases = _canvases;
  GetEngine().FindObjectsOfType(canvases);
  // Highest camera depth first, so the loop below can stop at the first canvas that reports a hit.
  engine::InsertionSort(canvases, [](const Canvas* a, const Canvas* b) { return a->cameraDepth > b->cameraDepth; });
  for (Canvas* canvas : canvases) {
    const Canvas::Hit hit = canvas->Raycast(screenPx);
    if (!hit.graphic) continue;
    // `hit` is set even when the graphic is not interactable and the handler pointers stay null.
    // That is how a disabled control still blocks what lies beneath it.
    Target t{true, nullptr, nullptr};
    if (hit.interactable) {
      t.handlers = NearestWith<PointerHandler>(&hit.graphic->Owner());
      t.dragHandlers = NearestWith<DragHandler>(&hit.graphic->Owner());
      t.scrollHandlers = NearestWith<ScrollHandler>(&hit.graphic->Owner());
    }
    return t;
  }
  return {};
}

SceneObject* EventSystem::HandlerObjectAt(engine::Vector2 screenPx) { return TargetAt(screenPx).handlers; }

PointerEvent EventSystem::EventOf(const Pointer& p, const Touch& touch) {
  PointerEvent e;
  e.pointerId = touch.fingerId;
  e.position = touch.position;
  e.pressPosition = p.pressPosition;
  // Measured from the last recorded position, so the event must be built before `lastPosition` is
  // updated.
  e.delta = touch.position - p.lastPosition;
  return e;
}

void EventSystem::ProcessInput() {
  engine::Input& input = GetEngine().GetInput();
  std::vector<int>& present = _presentFingers;
  present.clear();
  for (int i = 0; i < input.TouchCount(); ++i) {
    const Touch touch = input.GetTouch(i);
    present.push_back(touch.fingerId);
    auto it = std::find_if(_pointers.begin(), _pointers.end(), [&](const Pointer& p) { return p.fingerId == touch.fingerId; });
    if (touch.phase == Touch::Phase::Began) {
      // A touch already claimed by someone else gets no record, and so its later phases are
      // skipped as well.
      if (it == _pointers.end() && !input.IsTouchClaimed(touch.fingerId)) Began(touch);
      continue;
    }
    if (it == _pointers.end()) continue;  // not a touch of the canvas
    if (touch.phase == Touch::Phase::Ended || touch.phase == Touch::Phase::Canceled) {
      // Copied and erased before Lifted runs, because the handlers it calls may change
      // `_pointers`, for example by disabling this component.
      Pointer p = *it;
      _pointers.erase(it);
      Lifted(p, touch);
    } else {
      Moved(*it, touch);
    }
  }
  // A pointer whose touch vanished without an end is dropped.
  std::erase_if(_pointers, [&](const Pointer& p) { return std::find(present.begin(), present.end(), p.fingerId) == present.end(); });
  ProcessMouse(input);
  // Runs last, so the focus is worked out after the handlers of this frame's touches have opened
  // or closed anything.
  _keyboard.Process(GetEngine(), *this);
}

// Keyboard presses leave no record in `_pointers`; KeyboardFocus remembers the target and must
// pair each press with a ReleaseFromKeyboard.
void EventSystem::PressFromKeyboard(SceneObject* target, engine::Vector2 screenPx) {
  PointerEvent e;
  e.pointerId = KEYBOARD_POINTER_ID;
  e.position = e.pressPosition = screenPx;
  Send<PointerHandler>(target, [&](PointerHandler& h) { h.OnPointerEnter(e); });
  Send<PointerHandler>(target, [&](PointerHandler& h) { h.OnPointerDown(e); });
}

// Keeps the order Lifted uses: up, click, exit. A null target, such as a control destroyed while
// the key was held, receives nothing.
void EventSystem::ReleaseFromKeyboard(SceneObject* target, engine::Vector2 screenPx, bool click) {
  PointerEvent e;
  e.pointerId = KEYBOARD_POINTER_ID;
  e.position = e.pressPosition = screenPx;
  Send<PointerHandler>(target, [&](PointerHandler& h) { h.OnPointerUp(e); });
  if (click) Send<PointerHandler>(target, [&](PointerHandler& h) { h.OnPointerClick(e); });
  Send<PointerHandler>(target, [&](PointerHandler& h) { h.OnPointerExit(e); });
}

void EventSystem::ProcessMouse(engine::Input& input) {
  if (!input.MousePresent()) return;
  const engine::Vector2 at = input.MousePosition();
  const bool scrolled = input.ScrollDelta() != 0;
  // Looked up again only when the mouse moved or scrolled: a still pointer costs nothing.
  Target target;
  // `_mouseSeenAt` starts empty, so the first frame with a mouse does a look-up. Scrolling forces
  // one too, which guarantees that `target` is filled in whenever the scroll event below is sent.
  if (at != _mouseSeenAt || scrolled) {
    _mouseSeenAt = at;
    target = TargetAt(at);
    _mouseOverCanvas = target.hit;
  }
  if (!_mouseOverCanvas) return;
  // Repeated each frame from the remembered `_mouseOverCanvas`, also while the mouse rests.
  input.ClaimPointer();  // no hover or scrolling beneath a dialog
  if (!scrolled) return;
  PointerEvent e;
  e.position = e.pressPosition = at;
  e.scrollDelta = input.ScrollDelta();
  Send<ScrollHandler>(target.scrollHandlers, [&](ScrollHandler& h) { h.OnScroll(e); });
}

void EventSystem::Began(const Touch& touch) {
  const Target target = TargetAt(touch.position);
  if (!target.hit) return;
  // Claimed even if no handler was found, so a bare background graphic keeps the touch from the
  // layers beneath.
  GetEngine().GetInput().ClaimTouch(touch.fingerId);
  Pointer p;
  p.fingerId = touch.fingerId;
  p.pressPosition = p.lastPosition = touch.position;
  // Both start on the same object. `pressed` then stays fixed for the click test, while `hovered`
  // follows the finger.
  p.pressed = p.hovered = target.handlers;
  p.dragTarget = target.dragHandlers;
  _pointers.push_back(p);
  const PointerEvent e = EventOf(p, touch);
  Send<PointerHandler>(target.handlers, [&](PointerHandler& h) { h.OnPointerEnter(e); });
  Send<PointerHandler>(target.handlers, [&](PointerHandler& h) { h.OnPointerDown(e); });
}

void EventSystem::Moved(Pointer& p, const Touch& touch) {
  const PointerEvent e = EventOf(p, touch);
  p.lastPosition = touch.position;
  // The distance is taken from the press point, not the last position, so slow movement adds up.
  // With a threshold of 10, an offset of (6, 8) has length 10 and is not yet a drag; (8, 8), about
  // 11.3, is.
  if (!p.dragging && (touch.position - p.pressPosition).Length() > static_cast<float>(pixelDragThreshold)) {
    p.dragging = true;
    // The click is lost even when there is no drag target to receive the drag.
    p.clickable = false;
    Send<DragHandler>(p.dragTarget.Get(), [&](DragHandler& h) { h.OnBeginDrag(e); });
  } else if (p.dragging && e.delta != engine::Vector2{}) {
    Send<DragHandler>(p.dragTarget.Get(), [&](DragHandler& h) { h.OnDrag(e); });
  }
  // Looked up even when the finger rests, since the controls may have moved or changed under it.
  SceneObject* now = TargetAt(touch.position).handlers;
  if (now != p.hovered.Get()) {
    Send<PointerHandler>(p.hovered.Get(), [&](PointerHandler& h) { h.OnPointerExit(e); });
    p.hovered = now;
    Send<PointerHandler>(now, [&](PointerHandler& h) { h.OnPointerEnter(e); });
  }
}

void EventSystem::Lifted(Pointer& p, const Touch& touch) {
  const PointerEvent e = EventOf(p, touch);
  SceneObject* pressed = p.pressed.Get();
  Send<PointerHandler>(pressed, [&](PointerHandler& h) { h.OnPointerUp(e); });
  // The look-up comes after OnPointerUp, so a control that its up handler hides or covers gets no
  // click. A canceled touch gets up and exit but no click.
  if (p.clickable && pressed && touch.phase == Touch::Phase::Ended && TargetAt(touch.position).handlers == pressed)
    Send<PointerHandler>(pressed, [&](PointerHandler& h) { h.OnPointerClick(e); });
  if (p.dragging) Send<DragHandler>(p.dragTarget.Get(), [&](DragHandler& h) { h.OnEndDrag(e); });
  Send<PointerHandler>(p.hovered.Get(), [&](PointerHandler& h) { h.OnPointerExit(e); });
}

// No up or exit is sent for the dropped pointers. Fingers still down have no record afterwards and
// are ignored until they touch again.
void EventSystem::OnDisable() { _pointers.clear(); }

}  // namespace canvas
