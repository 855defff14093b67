/*
 * Moves a focus among the canvas controls and turns held keys into presses. Between frames it
 * keeps only the focused control, the pressed control with its key, and the press position; the
 * list of reachable controls is rebuilt whenever there is a focus or a key to act on. Process
 * works in a fixed order: new touches cancel, a key let go ends its press, and only then do new
 * keys move the focus or press. Presses go out through the event system, and Release ends them.
 */
#include "canvas/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "canvas/Canvas.h"
#include "canvas/EventSystem.h"
#include "canvas/PointerHandler.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace canvas {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector2;

namespace {

// Whether an enabled pointer handler on `object` answers yes to `question`.
bool HandlerSays(const SceneObject& object, bool (PointerHandler::*question)() const) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    engine::Component* c = object.ComponentAt(i);
    auto* handler = dynamic_cast<PointerHandler*>(c);
    if (handler && c->IsActiveAndEnabled() && (handler->*question)()) return true;
  }
  return false;
}

// Rows from top to bottom, each from left to right: a control whose centre lies within half the
// height of the row's first control belongs to that row.
void SortInReadingOrder(std::vector<KeyboardFocus::Control>& controls) {
  // Screen y grows upwards here, so the larger y comes first. The row search below relies on this
  // order.
  std::stable_sort(controls.begin(), controls.end(), [](const auto& a, const auto& b) { return a.centre.y > b.centre.y; });
  for (auto row = controls.begin(); row != controls.end();) {
    // With a first control 40 high centred at y 500, the reach is 20: a centre at 485 joins the
    // row, one at 475 starts the next. The first control is at distance 0 from itself, so each row
    // holds at least one and the loop advances.
    const float reach = row->size.y / 2;
    auto end = std::find_if(row, controls.end(), [&](const auto& c) { return row->centre.y - c.centre.y > reach; });
    std::stable_sort(row, end, [](const auto& a, const auto& b) { return a.centre.x < b.centre.x; });
    row = end;
  }
}

// The nearest control from `from` in `direction`, weighing a step aside twice as much as one
// ahead; none when nothing lies that way.
std::optional<size_t> Nearest(const std::vector<KeyboardFocus::Control>& controls, size_t from, Vector2 direction) {
  std::optional<size_t> best;
  float bestScore = 0;
  for (size_t i = 0; i < controls.size(); ++i) {
    const Vector2 d = controls[i].centre - controls[from].centre;
    // `direction` is a unit vector along an axis, so these are the pixel distances along it and at
    // right angles to it.
    const float ahead = d.x * direction.x + d.y * direction.y;
    const float aside = std::abs(d.x * direction.y - d.y * direction.x);
    // Drops what is behind or level, and what lies more than about 72 degrees off the direction.
    if (i == from || ahead < 1 || aside > 3 * ahead) continue;
    // For the right arrow, a control 100 ahead scores 100, while one 40 ahead and 40 aside scores
    // 120 and loses. On a tie the earlier in reading order stays.
    const float score = ahead + 2 * aside;
    if (!best || score < bestScore) best = i, bestScore = score;
  }
  return best;
}

// Falls back to index 0, so the list must not be empty.
size_t StartOf(const std::vector<KeyboardFocus::Control>& controls) {
  for (size_t i = 0; i < controls.size(); ++i)
    if (HandlerSays(*controls[i].object, &PointerHandler::StartsKeyboardFocus)) return i;
  return 0;
}

}  // namespace

std::vector<KeyboardFocus::Control> KeyboardFocus::ReachableControls(engine::Engine& engine, EventSystem& events) {
  std::vector<Control> controls;
  const float screenHeight = engine.ScreenSizePx().y;
  for (Canvas* canvas : engine.FindObjectsOfType<Canvas>()) {
    canvas->ForEachNode([&](const Canvas::Node& node) {
      if (!node.interactable || !node.blocksRaycasts || !HandlerSays(*node.object, &PointerHandler::TakesKeyboardFocus))
        return;
      const engine::Rect& r = node.localRect;
      // Two opposite corners are enough for the box; `abs` is needed because the pixel space has y
      // pointing down.
      const engine::Vector3 a = node.toPixel.MultiplyPoint({r.x, r.y, 0});
      const engine::Vector3 b = node.toPixel.MultiplyPoint({r.XMax(), r.YMax(), 0});
      const Vector2 size{std::abs(b.x - a.x), std::abs(b.y - a.y)};
      // Flips y to the bottom-left origin that the look-up expects: on a screen 1000 high, edges
      // at 200 and 300 from the top give a centre at 750.
      const Vector2 centre{(a.x + b.x) / 2, screenHeight - (a.y + b.y) / 2};
      // The look-up must lead back to this very object, which leaves out controls whose centre is
      // covered by something else.
      if (size.x < 1 || size.y < 1 || events.HandlerObjectAt(centre) != node.object) return;
      controls.push_back({node.object, centre, size});
    });
  }
  SortInReadingOrder(controls);
  return controls;
}

void KeyboardFocus::Process(engine::Engine& engine, EventSystem& events) {
  engine::Input& input = engine.GetInput();
  for (int i = 0; i < input.TouchCount(); ++i) {
    if (input.GetTouch(i).phase != engine::Touch::Phase::Began) continue;
    // A touch ends a held key press without a click.
    Release(events, false);
    _focused.Reset();
  }
  if (_pressed && !input.GetKey(_pressKey)) Release(events, true);

  const bool shift = input.GetKey(KeyCode::Shift);
  bool tab = input.GetKeyDown(KeyCode::Tab);
  std::optional<Vector2> arrow;
  // When several arrows go down in one frame the last test wins, so Up beats Right; likewise
  // Return beats Space.
  if (input.GetKeyDown(KeyCode::Right)) arrow = Vector2{1, 0};
  if (input.GetKeyDown(KeyCode::Left)) arrow = Vector2{-1, 0};
  if (input.GetKeyDown(KeyCode::Up)) arrow = Vector2{0, 1};
  if (input.GetKeyDown(KeyCode::Down)) arrow = Vector2{0, -1};
  KeyCode press = KeyCode::None;
  if (input.GetKeyDown(KeyCode::Space)) press = KeyCode::Space;
  if (input.GetKeyDown(KeyCode::Return)) press = KeyCode::Return;
  // With a focus set, the work below runs even without a key, so that a control gone from reach is
  // noticed at once.
  if (!_focused && !tab && !arrow && press == KeyCode::None) return;  // nothing to do until a key asks

  const std::vector<Control> controls = ReachableControls(engine, events);
  auto current = std::find_if(controls.begin(), controls.end(), [&](const Control& c) { return c.object == _focused.Get(); });
  if (controls.empty()) {  // the keys are left to the layers beneath
    // A press still held now ends without a click, because Release compares it with the emptied
    // focus.
    _focused.Reset();
    return;
  }
  for (KeyCode key : {KeyCode::Tab, KeyCode::Right, KeyCode::Left, KeyCode::Up, KeyCode::Down, press})
    if (key != KeyCode::None) input.ClaimKeyDown(key);
  if (current == controls.end()) {  // the first key, or what was focused has gone from reach
    if (_pressed) Release(events, false);
    const size_t start = StartOf(controls);
    _focused = controls[start].object;
    // Return or Space presses a dialog's chosen control (its default answer) at once.
    const bool chosen = HandlerSays(*controls[start].object, &PointerHandler::StartsKeyboardFocus);
    // A first Tab or arrow only places the focus; it does not also move it.
    if (!chosen || press == KeyCode::None) return;
    current = controls.begin() + static_cast<std::ptrdiff_t>(start);
    // Cleared so that the branches below go to the press.
    tab = false;
    arrow.reset();
  }
  const size_t at = static_cast<size_t>(current - controls.begin());
  if (tab) {
    // Stepping back adds size - 1 to avoid going below zero in unsigned arithmetic: with 4
    // controls, from 0 it gives 3, and forward from 3 gives 4 % 4 = 0.
    _focused = controls[(at + (shift ? controls.size() - 1 : 1)) % controls.size()].object;
  } else if (arrow) {
    if (const auto next = Nearest(controls, at, *arrow)) _focused = controls[*next].object;
  } else if (press != KeyCode::None && !_pressed) {
    // A second key is ignored while one is held. The centre is kept so that the release reports
    // the same point even if the control has moved.
    _pressed = _focused;
    _pressKey = press;
    _pressedAt = current->centre;
    events.PressFromKeyboard(_pressed.Get(), _pressedAt);
  }
}

void KeyboardFocus::Release(EventSystem& events, bool click) {
  if (!_pressed) return;
  // Moving the focus away while the key is held turns the press into up and exit without a click.
  events.ReleaseFromKeyboard(_pressed.Get(), _pressedAt, click && _pressed.Get() == _focused.Get());
  _pressed.Reset();
}

}  // namespace canvas
