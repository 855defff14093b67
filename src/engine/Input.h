#pragma once
// This frame's input: touches and the mouse as one pointer stream, keys, typed text and the
// scroll wheel. Positions are screen pixels with the origin at the bottom left, y up.
// The backend feeds events between frames; BeginFrame turns them into this frame's state.
#include <cassert>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

enum class KeyCode {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Up = 273,
  Down = 274,
  Right = 275,
  Left = 276,
  F11 = 292,
  Shift = 304,  // either one
};

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended, Canceled };
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  Phase phase = Phase::Began;
};

class Input {
 public:
  static Input& Current();

  int TouchCount() const { return static_cast<int>(_touches.size()); }
  const Touch& GetTouch(int index) const {
    assert(index >= 0 && index < TouchCount() && "touch index out of range");
    return _touches[static_cast<size_t>(index)];
  }
  bool GetKeyDown(KeyCode key) const;
  bool GetKey(KeyCode key) const;
  const std::string& InputString() const { return _text; }
  Vector2 MousePosition() const { return _mousePosition; }
  bool MousePresent() const { return _mousePresent; }
  float ScrollDelta() const { return _scroll; }
  // With multi-touch off only the first finger down is reported.
  bool MultiTouchEnabled() const { return _multiTouch; }
  void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }

  // A layer that handled a touch (a dialog over the screens) claims it for this frame and the
  // following ones until the finger lifts; layers beneath skip claimed touches.
  void ClaimTouch(int fingerId);
  bool IsTouchClaimed(int fingerId) const;
  // The same for a key: true when `key` went down this frame, and from then on GetKeyDown
  // reports it no more this frame, so that the back key under a dialog reaches only the dialog.
  bool ClaimKeyDown(KeyCode key);
  // And for the mouse pointer: a layer that it is over claims it for this frame, and the layers
  // beneath neither hover nor scroll.
  void ClaimPointer() { _pointerClaimed = true; }
  bool IsPointerClaimed() const { return _pointerClaimed; }

  // ---- fed by the backend ----
  void BeginFrame();
  void PointerDown(int fingerId, Vector2 positionPx);
  void PointerMove(int fingerId, Vector2 positionPx);
  void PointerUp(int fingerId, Vector2 positionPx);
  void MouseMove(Vector2 positionPx);  // hover without a press
  void Scroll(float delta);
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  void Text(std::string_view utf8);

 private:
  struct Event {
    enum class Kind { Down, Move, Up } kind;
    int fingerId;
    Vector2 position;
  };
  Touch* Find(int fingerId);
  bool Apply(const Event& e);

  std::vector<Touch> _touches;
  std::vector<int> _claimed;
  std::vector<Event> _pending;  // events not yet turned into touches
  std::vector<Event> _deferred;  // a release in the frame of its press waits one frame
  std::vector<Event> _applying;  // BeginFrame's own, kept with their capacity
  std::vector<int> _held;
  std::vector<KeyCode> _keysDown, _keysHeld, _pendingDown, _pendingUp;
  std::string _text, _pendingText;
  Vector2 _mousePosition;
  bool _mousePresent = false;
  float _scroll = 0, _pendingScroll = 0;
  bool _multiTouch = true;
  bool _pointerClaimed = false;
};

}  // namespace engine
