/*
 * Turns the page's DOM events into engine input and carries out the engine's requests to the page.
 * The constructor registers static handlers that receive the object as a raw pointer; they convert
 * positions and queue events, and PollEvents later replays the queue into Input in order of
 * arrival. A resize only sets a flag, which the next poll acts on before the replay. The
 * first-gesture and hidden callbacks skip the queue and run inside the browser's handler. Pointer
 * conversion depends on the sizes that UpdateGeometry stored last.
 */
#include "backend/web/BrowserPlatform.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/Log.h"

namespace backend {
namespace {

constexpr float MAX_PIXEL_RATIO = 2.0f;  // beyond it a tablet's screen shows no more detail to a child
// Marks an entry of _fingers whose touch has ended, so that a later touch can take over its slot
// and finger id.
constexpr long FREE_FINGER = -1;

// A link out opens in a new tab, with no way back into this page from there.
EM_JS(void, OpenInNewTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });

// The string is allocated on the program's heap; the caller has to free it, as OperatingSystem
// does.
EM_JS(char*, UserAgent, (), { return allocateUTF8(navigator.userAgent || "a browser"); });

// The screen stays on while the app asks for it (the lock ends by itself when the page is hidden,
// and is asked for again when it is shown).
EM_JS(void, KeepScreenOn, (int on), {
  const state = Module.tavimoWakeLock || (Module.tavimoWakeLock = {wanted: false, lock: null});
  state.wanted = !!on;
  const request = () => {
    if (!state.wanted || state.lock || !navigator.wakeLock || document.visibilityState !== "visible") return;
    navigator.wakeLock.request("screen").then(lock => {
      state.lock = lock;
      lock.addEventListener("release", () => { state.lock = null; });
    }).catch(() => {});
  };
  if (!state.listening) {
    // The state lives on Module, so repeated calls share one listener. It reads state.wanted each
    // time it runs and so needs no removal when the wish is withdrawn.
    state.listening = true;
    document.addEventListener("visibilitychange", request);
  }
  if (state.wanted) request();
  else if (state.lock) state.lock.release();
});

// Browsers refuse fullscreen outside a user gesture; the empty catch keeps such a refusal from
// surfacing as an unhandled rejection. The switch happens later, so FullscreenNow may still give
// the old state right after a call.
EM_JS(void, RequestFullscreen, (int on), {
  if (on && !document.fullscreenElement && document.documentElement.requestFullscreen)
    document.documentElement.requestFullscreen().catch(() => {});
  if (!on && document.fullscreenElement) document.exitFullscreen().catch(() => {});
});

// Asks the page instead of remembering the last request, because the user can leave fullscreen
// without the app.
EM_JS(int, FullscreenNow, (), { return document.fullscreenElement ? 1 : 0; });

// The keys the app knows; F11 stays the browser's own (its fullscreen).
engine::KeyCode ToKeyCode(const char* code) {
  struct Key {
    const char* name;
    engine::KeyCode key;
  };
  // These are KeyboardEvent.code names, which stand for the physical key whatever the layout, so
  // the left and right Shift and the two Enter keys need entries of their own.
  static constexpr Key KEYS[] = {{"Escape", engine::KeyCode::Escape},       {"Backspace", engine::KeyCode::Backspace},
                                 {"Tab", engine::KeyCode::Tab},             {"Enter", engine::KeyCode::Return},
                                 {"NumpadEnter", engine::KeyCode::Return},  {"Space", engine::KeyCode::Space},
                                 {"BrowserBack", engine::KeyCode::Escape},  {"ArrowUp", engine::KeyCode::Up},
                                 {"ArrowDown", engine::KeyCode::Down},      {"ArrowRight", engine::KeyCode::Right},
                                 {"ArrowLeft", engine::KeyCode::Left},      {"ShiftLeft", engine::KeyCode::Shift},
                                 {"ShiftRight", engine::KeyCode::Shift}};
  for (const Key& k : KEYS)
    if (std::strcmp(code, k.name) == 0) return k.key;
  // None makes OnKey leave the key to the browser.
  return engine::KeyCode::None;
}

// One character typed (a key's value of one code point), not a named key such as "Shift".
bool IsCharacter(const char* key) {
  // The lead byte gives the length of a UTF-8 sequence, and the string must be exactly that long:
  // "é" is C3 A9, length 2, and passes; "Shift" starts with a one-byte character but has five
  // bytes, and fails. The bytes are read as unsigned because a signed C3 would be negative and
  // count as a control character below.
  const auto* bytes = reinterpret_cast<const unsigned char*>(key);
  if (!bytes[0] || bytes[0] < 0x20) return false;
  int length = 1;
  if (bytes[0] >= 0xF0) length = 4;
  else if (bytes[0] >= 0xE0) length = 3;
  else if (bytes[0] >= 0xC0) length = 2;
  return std::strlen(key) == static_cast<size_t>(length);
}

}  // namespace

// The handlers keep `this`, so the object must stay where it is while they are registered; copying
// is deleted for that reason. Press, wheel and touch are heard on the canvas only, but mouse
// release and movement on the whole window, so that a drag that leaves the canvas still ends.
BrowserPlatform::BrowserPlatform(std::string canvasSelector) : _selector(std::move(canvasSelector)) {
  const char* canvas = _selector.c_str();
  emscripten_set_mousedown_callback(canvas, this, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
  emscripten_set_wheel_callback(canvas, this, EM_TRUE, OnWheel);
  emscripten_set_touchstart_callback(canvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(canvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(canvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, OnTouch);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnResize);
  emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibility);
  // Gives ScreenSizePx a real value before the first poll.
  UpdateGeometry();
}

// A null callback removes the handler. The list has to match the constructor's, target by target:
// a handler left registered would be called with a pointer to a destroyed object.
BrowserPlatform::~BrowserPlatform() {
  const char* canvas = _selector.c_str();
  emscripten_set_mousedown_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_wheel_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchstart_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchmove_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchend_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchcancel_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, nullptr);
}

void BrowserPlatform::UpdateGeometry() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(_selector.c_str(), &cssWidth, &cssHeight);
  // A canvas that is not laid out measures 0; at least 1 keeps the divisions in FromCss defined.
  _cssSize = {static_cast<float>(std::max(1.0, cssWidth)), static_cast<float>(std::max(1.0, cssHeight))};
  // A 390 x 844 canvas on a device of ratio 3 is drawn at ratio 2, that is 780 x 1688 pixels.
  _pixelRatio = std::clamp(static_cast<float>(emscripten_get_device_pixel_ratio()), 1.0f, MAX_PIXEL_RATIO);
  const int width = std::max(1, static_cast<int>(std::lround(_cssSize.x * _pixelRatio)));
  const int height = std::max(1, static_cast<int>(std::lround(_cssSize.y * _pixelRatio)));
  // Setting a canvas's size clears it even when the size is the same, so this is done only for a
  // real change.
  if (width != static_cast<int>(_sizePx.x) || height != static_cast<int>(_sizePx.y)) {
    emscripten_set_canvas_element_size(_selector.c_str(), width, height);
    _sizePx = {static_cast<float>(width), static_cast<float>(height)};
    _screenLost = true;  // a canvas given a new size loses its pixels
  }
  _geometryChanged = false;
}

// Scales by the rounded canvas size over the CSS size, so the far edges map exactly, and flips y.
// On a 400 x 300 canvas with 800 x 600 pixels, the CSS point (100, 50) becomes (200, 500).
engine::Vector2 BrowserPlatform::FromCss(double x, double y) const {
  return {static_cast<float>(x) * _sizePx.x / _cssSize.x, _sizePx.y - static_cast<float>(y) * _sizePx.y / _cssSize.y};
}

// Looks for the touch itself first, then a free slot, then appends. With touches 7 and 8 as
// fingers 1 and 2, a touch 9 that begins after 7 ended becomes finger 1 while 8 stays 2. Slots are
// never erased, since that would shift the ids of fingers still down.
int BrowserPlatform::FingerFor(long identifier) {
  auto it = std::find(_fingers.begin(), _fingers.end(), identifier);
  if (it == _fingers.end()) it = std::find(_fingers.begin(), _fingers.end(), FREE_FINGER);
  if (it == _fingers.end()) it = _fingers.insert(_fingers.end(), FREE_FINGER);
  *it = identifier;
  return static_cast<int>(it - _fingers.begin()) + 1;
}

void BrowserPlatform::Push(Event::Kind kind, int finger, engine::Vector2 positionPx) {
  Event event{kind};
  event.finger = finger;
  event.positionPx = positionPx;
  _events.push_back(std::move(event));
}

// The flag is set whether or not a callback is there, so onFirstGesture has to be assigned before
// the first gesture; it is not called later to catch up.
void BrowserPlatform::Gesture() {
  if (_gestureSeen) return;
  _gestureSeen = true;
  if (onFirstGesture) onFirstGesture();
}

EM_BOOL BrowserPlatform::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
  auto& platform = *static_cast<BrowserPlatform*>(self);
  // Positions against the canvas, which fills the page from its top-left corner.
  const engine::Vector2 at = platform.FromCss(event->targetX, event->targetY);
  // Release and movement arrive through the window, so they use the client position; it equals the
  // canvas position only while the canvas starts at the page's corner.
  const engine::Vector2 onPage = platform.FromCss(event->clientX, event->clientY);
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      if (event->button != 0) return EM_FALSE;
      platform._mouseDown = true;
      platform.Push(Event::Kind::Down, 0, at);
      platform.Gesture();
      return EM_TRUE;
    case EMSCRIPTEN_EVENT_MOUSEUP:
      // A release whose press was not on the canvas is dropped, so Input gets no mouse Up without
      // a Down.
      if (event->button != 0 || !platform._mouseDown) return EM_FALSE;
      platform._mouseDown = false;
      platform.Push(Event::Kind::Up, 0, onPage);
      return EM_FALSE;
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
      platform.Push(platform._mouseDown ? Event::Kind::Move : Event::Kind::Hover, 0, onPage);
      return EM_FALSE;
    default: return EM_FALSE;
  }
}

EM_BOOL BrowserPlatform::OnWheel(int, const EmscriptenWheelEvent* event, void* self) {
  auto& platform = *static_cast<BrowserPlatform*>(self);
  // A wheel's notch is about 100 CSS pixels of deltaY, and one step up of the desktop's wheel.
  const double lines = event->deltaMode == DOM_DELTA_PIXEL ? event->deltaY / 100.0 : event->deltaY;
  Event scroll{Event::Kind::Scroll};
  // deltaY grows downwards and the engine's scroll upwards, hence the sign: a deltaY of 100 pixels
  // gives -1. In the other delta modes the value counts as notches unchanged.
  scroll.scroll = static_cast<float>(-lines);
  platform._events.push_back(std::move(scroll));
  return EM_TRUE;
}

EM_BOOL BrowserPlatform::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
  auto& platform = *static_cast<BrowserPlatform*>(self);
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    // The list also holds fingers that are merely resting on the screen; without this check they
    // would be given the event of the finger that changed.
    if (!touch.isChanged) continue;
    const int finger = platform.FingerFor(touch.identifier);
    const engine::Vector2 at = platform.FromCss(touch.targetX, touch.targetY);
    switch (type) {
      case EMSCRIPTEN_EVENT_TOUCHSTART: platform.Push(Event::Kind::Down, finger, at); break;
      case EMSCRIPTEN_EVENT_TOUCHMOVE: platform.Push(Event::Kind::Move, finger, at); break;
      // Reached by both touchend and touchcancel, so an interrupted touch is released too. The id
      // is already in the queued Up when the slot is freed, and a new touch that reuses it queues
      // its Down after that Up.
      default:
        platform.Push(Event::Kind::Up, finger, at);
        platform._fingers[static_cast<size_t>(finger - 1)] = FREE_FINGER;
        break;
    }
  }
  // A touch's end is what lets a page start its sound.
  if (type == EMSCRIPTEN_EVENT_TOUCHEND) platform.Gesture();
  return EM_TRUE;  // no page scroll or zoom, and no mouse events made from the touch
}

EM_BOOL BrowserPlatform::OnKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
  auto& platform = *static_cast<BrowserPlatform*>(self);
  const engine::KeyCode key = ToKeyCode(event->code);
  const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
  if (down) platform.Gesture();
  // Text is queued before the repeat check below, so a held letter keeps typing. Combinations with
  // Ctrl, Meta or Alt are shortcuts, not text, and Space is passed on only as a key.
  if (down && !event->ctrlKey && !event->metaKey && !event->altKey && IsCharacter(event->key) &&
      key != engine::KeyCode::Space) {
    Event text{Event::Kind::Text};
    text.text = event->key;
    platform._events.push_back(std::move(text));
  }
  // Returning false leaves the browser its own action. A letter such as "a" ends here with its
  // Text queued and no KeyDown, as it is not in the table.
  if (key == engine::KeyCode::None || (down && event->repeat)) return EM_FALSE;
  Event press{down ? Event::Kind::KeyDown : Event::Kind::KeyUp};
  press.key = key;
  platform._events.push_back(std::move(press));
  return EM_TRUE;
}

// Several resizes between two polls cost one update, and the canvas is not cleared in the middle
// of a frame.
EM_BOOL BrowserPlatform::OnResize(int, const EmscriptenUiEvent*, void* self) {
  static_cast<BrowserPlatform*>(self)->_geometryChanged = true;
  return EM_FALSE;
}

EM_BOOL BrowserPlatform::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
  auto& platform = *static_cast<BrowserPlatform*>(self);
  // The canvas may not have kept its picture while hidden, so TakeScreenLost reports it once after
  // the return.
  if (!event->hidden) platform._screenLost = true;
  // Called at once, not queued: browsers stop animation frames for a hidden page, so the next poll
  // may be a long time off.
  if (platform.onHiddenChanged) platform.onHiddenChanged(event->hidden != 0);
  return EM_FALSE;
}

void BrowserPlatform::PollEvents(engine::Input& input) {
  // Comes first so that ScreenSizePx is up to date when Input receives the events.
  if (_geometryChanged) UpdateGeometry();
  for (const Event& e : _events) {
    switch (e.kind) {
      case Event::Kind::Down: input.PointerDown(e.finger, e.positionPx); break;
      case Event::Kind::Move: input.PointerMove(e.finger, e.positionPx); break;
      case Event::Kind::Up: input.PointerUp(e.finger, e.positionPx); break;
      case Event::Kind::Hover: input.MouseMove(e.positionPx); break;
      case Event::Kind::Scroll: input.Scroll(e.scroll); break;
      case Event::Kind::KeyDown: input.KeyDown(e.key); break;
      case Event::Kind::KeyUp: input.KeyUp(e.key); break;
      case Event::Kind::Text: input.Text(e.text); break;
    }
  }
  _events.clear();
}

// Only -1 holds the screen on; any other timeout lets the lock go, and its length is not used.
void BrowserPlatform::SetSleepTimeout(int timeout) { KeepScreenOn(timeout == -1 ? 1 : 0); }

// The engine has checked the link against its allow-list.
bool BrowserPlatform::OpenUrl(std::string_view url) {
  // The copy adds the terminating zero that a string_view need not have. With "noopener"
  // window.open returns null even on success, so the result cannot tell whether the tab was
  // blocked.
  OpenInNewTab(std::string(url).c_str());
  return true;
}

std::string BrowserPlatform::OperatingSystem() const {
  char* agent = UserAgent();
  std::string text = agent;
  std::free(agent);
  return text;
}

void BrowserPlatform::SetFullscreen(bool on) { RequestFullscreen(on ? 1 : 0); }

bool BrowserPlatform::IsFullscreen() const { return FullscreenNow() != 0; }

}  // namespace backend
