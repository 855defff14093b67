#pragma once
// The page's canvas and its events. The canvas fills the page; its pixels follow its size on
// screen times the device's pixel ratio (at most 2), and change with a resize or a rotation.
// Touches and the left mouse button become one pointer stream (the mouse is finger 0, touch
// fingers get ids from 1, and the mouse events a browser makes from touches are dropped), with
// the engine's bottom-left pixel origin; Escape is the back key, typed characters pass as text,
// the wheel scrolls. Links open in a new tab. The first touch, click or key unlocks the sound
// (browsers let a page play only after one), a hidden page pauses it.
#include <emscripten/html5.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Backend.h"
#include "engine/Input.h"

namespace backend {

class BrowserPlatform final : public engine::Platform {
 public:
  explicit BrowserPlatform(std::string canvasSelector);
  ~BrowserPlatform() override;
  BrowserPlatform(const BrowserPlatform&) = delete;
  BrowserPlatform& operator=(const BrowserPlatform&) = delete;

  // Called inside the event handler of the page's first user gesture, and when the page is
  // hidden or shown again.
  std::function<void()> onFirstGesture;
  std::function<void(bool hidden)> onHiddenChanged;

  void PollEvents(engine::Input& input) override;
  engine::Vector2 ScreenSizePx() const override { return _sizePx; }
  float Dpi() const override { return 96.0f * _pixelRatio; }
  void SetSleepTimeout(int timeout) override;
  bool OpenUrl(std::string_view url) override;
  std::string OperatingSystem() const override;
  bool QuitRequested() const override { return false; }
  void SetFullscreen(bool on) override;
  bool IsFullscreen() const override;
  bool TakeScreenLost() override { return std::exchange(_screenLost, false); }

 private:
  struct Event {
    enum class Kind { Down, Move, Up, Hover, Scroll, KeyDown, KeyUp, Text } kind;
    int finger = 0;
    engine::Vector2 positionPx{};
    float scroll = 0;
    engine::KeyCode key = engine::KeyCode::None;
    std::string text{};
  };
  void Push(Event::Kind kind, int finger, engine::Vector2 positionPx);

  static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
  static EM_BOOL OnWheel(int type, const EmscriptenWheelEvent* event, void* self);
  static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
  static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
  static EM_BOOL OnResize(int type, const EmscriptenUiEvent* event, void* self);
  static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);

  void UpdateGeometry();
  engine::Vector2 FromCss(double x, double y) const;
  int FingerFor(long identifier);
  void Gesture();

  std::string _selector;
  std::vector<Event> _events;
  std::vector<long> _fingers;  // touch identifiers; a finger's id is its index + 1 (0: none)
  engine::Vector2 _sizePx{1, 1};
  engine::Vector2 _cssSize{1, 1};
  float _pixelRatio = 1;
  bool _mouseDown = false;
  bool _gestureSeen = false;
  bool _screenLost = false;
  bool _geometryChanged = true;
};

}  // namespace backend
