/*
 * Turns raw pointer, key, text and scroll events into one state per frame. The feeding methods
 * queue what they get, apart from the mouse's position and presence, which change at once.
 * BeginFrame then drains the queues, and the queries answer from the result until the next
 * BeginFrame, less whatever a layer claims. Touch events go through Apply in arrival order, and
 * one that would hide a phase from the frame waits in _deferred.
 */
#include "engine/Input.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

Input& Input::Current() { return Engine::Current().GetInput(); }

bool Input::GetKeyDown(KeyCode key) const { return std::find(_keysDown.begin(), _keysDown.end(), key) != _keysDown.end(); }
bool Input::GetKey(KeyCode key) const { return std::find(_keysHeld.begin(), _keysHeld.end(), key) != _keysHeld.end(); }

Touch* Input::Find(int fingerId) {
  for (Touch& t : _touches)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

bool Input::ClaimKeyDown(KeyCode key) { return std::erase(_keysDown, key) > 0; }

void Input::ClaimTouch(int fingerId) {
  if (!IsTouchClaimed(fingerId)) _claimed.push_back(fingerId);
}

bool Input::IsTouchClaimed(int fingerId) const {
  return std::find(_claimed.begin(), _claimed.end(), fingerId) != _claimed.end();
}

void Input::BeginFrame() {
  _pointerClaimed = false;
  // Must run before the erase below, which forgets which fingers ended. A claim thus lasts through
  // the frame that shows the release, and a new press with the same id starts unclaimed.
  for (const Touch& t : _touches)
    if (t.phase == Touch::Phase::Ended || t.phase == Touch::Phase::Canceled) std::erase(_claimed, t.fingerId);
  std::erase_if(_touches, [](const Touch& t) { return t.phase == Touch::Phase::Ended || t.phase == Touch::Phase::Canceled; });
  for (Touch& t : _touches) {
    t.phase = Touch::Phase::Stationary;
    t.deltaPosition = {};
  }
  std::vector<Event>& events = _applying;  // kept, as `held`: a frame with events allocates nothing
  events.clear();
  events.swap(_deferred);
  events.insert(events.end(), _pending.begin(), _pending.end());
  _pending.clear();
  std::vector<int>& held = _held;  // fingers whose later events wait for the next frame
  held.clear();
  for (const Event& e : events) {
    // Once one event of a finger waits, its later ones wait too, which keeps their order. Down and
    // Up of finger 1 in one frame: Down gives Began, Up is deferred, and the next frame shows
    // Ended.
    if (std::find(held.begin(), held.end(), e.fingerId) != held.end() || !Apply(e)) {
      _deferred.push_back(e);
      held.push_back(e.fingerId);
    }
  }
  _keysDown.swap(_pendingDown);
  _pendingDown.clear();
  for (KeyCode k : _keysDown)
    if (!GetKey(k)) _keysHeld.push_back(k);
  // Releases come after presses, so a key tapped between two frames is reported by GetKeyDown but
  // not by GetKey.
  for (KeyCode k : _pendingUp) std::erase(_keysHeld, k);
  _pendingUp.clear();
  _text.swap(_pendingText);
  _pendingText.clear();
  _scroll = _pendingScroll;
  _pendingScroll = 0;
}

// Applies one event to this frame's touches; false when it must wait for the next frame
// (a release in the frame of its own press, so that both phases are seen).
bool Input::Apply(const Event& e) {
  Touch* t = Find(e.fingerId);
  switch (e.kind) {
    case Event::Kind::Down:
      // A second press of a finger still down is dropped; after a release shown this frame, the
      // new press waits for the next.
      if (t) return t->phase != Touch::Phase::Ended ? true : false;
      // The ignored finger gets no touch, so its Move and Up find none and are dropped too.
      if (!_multiTouch && !_touches.empty()) return true;  // ignored
      _touches.push_back({e.fingerId, e.position, {}, Touch::Phase::Began});
      return true;
    case Event::Kind::Move:
      if (!t) return true;
      if (t->phase == Touch::Phase::Ended) return false;
      // Moves add up: 10 to 14 to 15 in one frame gives a delta of 5.
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      if (t->phase != Touch::Phase::Began) t->phase = Touch::Phase::Moved;
      return true;
    case Event::Kind::Up:
      if (!t) return true;
      if (t->phase == Touch::Phase::Began) return false;
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      t->phase = Touch::Phase::Ended;
      return true;
  }
  return true;
}

void Input::PointerDown(int fingerId, Vector2 positionPx) {
  _pending.push_back({Event::Kind::Down, fingerId, positionPx});
  _mousePosition = positionPx;
}

void Input::PointerMove(int fingerId, Vector2 positionPx) {
  _pending.push_back({Event::Kind::Move, fingerId, positionPx});
  _mousePosition = positionPx;
}

void Input::PointerUp(int fingerId, Vector2 positionPx) {
  _pending.push_back({Event::Kind::Up, fingerId, positionPx});
  _mousePosition = positionPx;
}

void Input::MouseMove(Vector2 positionPx) {
  _mousePosition = positionPx;
  _mousePresent = true;
}

void Input::Scroll(float delta) { _pendingScroll += delta; }
void Input::KeyDown(KeyCode key) { _pendingDown.push_back(key); }
void Input::KeyUp(KeyCode key) { _pendingUp.push_back(key); }
void Input::Text(std::string_view utf8) { _pendingText += utf8; }

}  // namespace engine
