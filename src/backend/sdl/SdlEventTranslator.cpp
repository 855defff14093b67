/*
 * Feeds one SDL event at a time into the engine's input and returns what the window's owner has to
 * react to itself. Translate picks a case by event type; mouse positions pass through FromWindow
 * and touch positions through FromNormalized, both scaled by the sizes last given to SetGeometry,
 * so those must be renewed after a resize. The finger table and the mouse button flag live on from
 * one event to the next, so events have to come in the order SDL queued them.
 */
#include "backend/sdl/SdlEventTranslator.h"

#include <SDL.h>

#include <algorithm>

namespace backend {
namespace {

// Several SDL keys may share one engine key. None marks a key the engine does not use, and
// Translate then sends nothing for it.
engine::KeyCode ToKeyCode(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return engine::KeyCode::Escape;
    case SDLK_BACKSPACE: return engine::KeyCode::Backspace;
    case SDLK_TAB: return engine::KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return engine::KeyCode::Return;
    case SDLK_SPACE: return engine::KeyCode::Space;
    case SDLK_F11: return engine::KeyCode::F11;
    case SDLK_UP: return engine::KeyCode::Up;
    case SDLK_DOWN: return engine::KeyCode::Down;
    case SDLK_RIGHT: return engine::KeyCode::Right;
    case SDLK_LEFT: return engine::KeyCode::Left;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return engine::KeyCode::Shift;
    default: return engine::KeyCode::None;
  }
}

}  // namespace

void SdlEventTranslator::SetGeometry(engine::Vector2 windowSize, engine::Vector2 outputSizePx) {
  // Sides below 1 are raised to 1, so a window reported as 0 x 0 cannot make FromWindow divide by
  // zero.
  _windowSize = {std::max(1.0f, windowSize.x), std::max(1.0f, windowSize.y)};
  _outputSizePx = {std::max(1.0f, outputSizePx.x), std::max(1.0f, outputSizePx.y)};
}

// Scales window units to pixels and flips y, which SDL counts from the top. With an 800x600 window
// and 1600x1200 pixels, (100, 150) becomes x = 100 * 1600 / 800 = 200 and y = 1200 - 150 * 1200 /
// 600 = 900.
engine::Vector2 SdlEventTranslator::FromWindow(float x, float y) const {
  return {x * _outputSizePx.x / _windowSize.x, _outputSizePx.y - y * _outputSizePx.y / _windowSize.y};
}

// SDL gives touches as fractions of the window, so the window size plays no part: (0.25, 0.25) on
// 1600x1200 pixels becomes (400, 900).
engine::Vector2 SdlEventTranslator::FromNormalized(float x, float y) const {
  return {x * _outputSizePx.x, (1.0f - y) * _outputSizePx.y};
}

// Matches on both ids, since two touch devices may use the same finger id. An unknown pair is
// added whatever event brought it.
int SdlEventTranslator::FingerFor(std::int64_t touchId, std::int64_t fingerId) {
  for (const Finger& f : _fingers)
    if (f.touchId == touchId && f.fingerId == fingerId) return f.id;
  int id = 1;  // the lowest id not in use; 0 is the mouse
  while (std::any_of(_fingers.begin(), _fingers.end(), [id](const Finger& f) { return f.id == id; })) ++id;
  // With ids 1 and 3 held, the loop stops at 2, so a new finger fills the gap.
  _fingers.push_back({touchId, fingerId, id});
  return id;
}

void SdlEventTranslator::ReleaseFinger(int id) {
  std::erase_if(_fingers, [id](const Finger& f) { return f.id == id; });
}

SdlEventTranslator::Outcome SdlEventTranslator::Translate(const SDL_Event& event, engine::Input& input) {
  Outcome outcome;
  switch (event.type) {
    case SDL_QUIT: outcome.quit = true; break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED)
        outcome.resized = true;
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
          event.window.event == SDL_WINDOWEVENT_RESTORED)
        outcome.exposed = true;
      break;
    case SDL_DISPLAYEVENT: outcome.resized = event.display.event == SDL_DISPLAYEVENT_ORIENTATION; break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      _mouseDown = true;
      input.PointerDown(0, FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      // A release without a press seen here is dropped, so the engine gets no PointerUp for finger
      // 0 without its PointerDown.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !_mouseDown) break;
      _mouseDown = false;
      input.PointerUp(0, FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      const engine::Vector2 at = FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      // While the button is held, motion belongs to finger 0's press; otherwise it is only
      // hovering.
      if (_mouseDown) {
        input.PointerMove(0, at);
      } else {
        input.MouseMove(at);
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      // A flipped wheel reports its values negated; negating them again keeps one sign for one
      // direction.
      input.Scroll(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      input.PointerDown(FingerFor(event.tfinger.touchId, event.tfinger.fingerId),
                        FromNormalized(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      input.PointerMove(FingerFor(event.tfinger.touchId, event.tfinger.fingerId),
                        FromNormalized(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP: {
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      const int id = FingerFor(event.tfinger.touchId, event.tfinger.fingerId);
      input.PointerUp(id, FromNormalized(event.tfinger.x, event.tfinger.y));
      // The id is given up only after the engine has heard of the release; from here on the next
      // touch may get it.
      ReleaseFinger(id);
      break;
    }
    case SDL_KEYDOWN:
      // Holding a key down makes SDL repeat the event; the engine gets one KeyDown per press.
      if (event.key.repeat) break;
      if (engine::KeyCode key = ToKeyCode(event.key.keysym.sym); key != engine::KeyCode::None) input.KeyDown(key);
      break;
    case SDL_KEYUP:
      if (engine::KeyCode key = ToKeyCode(event.key.keysym.sym); key != engine::KeyCode::None) input.KeyUp(key);
      break;
    case SDL_TEXTINPUT: input.Text(event.text.text); break;
    default: break;
  }
  return outcome;
}

}  // namespace backend
