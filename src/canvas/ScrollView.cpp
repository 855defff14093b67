#include "canvas/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "canvas/Canvas.h"
#include "canvas/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace canvas {

using engine::Vector2;

namespace {
constexpr float STOP_SPEED = 1;  // canvas units per second
}

float ScrollView::ScreenToUnits() const {
  const Canvas* canvas = Owner().GetComponentInParent<Canvas>();
  return canvas ? 1 / canvas->ScaleFactor() : 1;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  _dragging = true;
  _velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& e) {
  if (!_dragging) return;
  const Vector2 delta = e.delta * ScreenToUnits();
  MoveContent(delta);
  const float dt = engine::Time::UnscaledDeltaTime();
  if (dt > 0) _velocity = _velocity * 0.5f + (delta / dt) * 0.5f;  // smoothed over a few frames
  _draggedThisFrame = true;
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  _dragging = false;
  if (!inertia) _velocity = {};
}

void ScrollView::OnScroll(const PointerEvent& e) {
  if (_dragging) return;
  _velocity = {};
  const float step = e.scrollDelta * scrollSensitivity;
  MoveContent(vertical ? Vector2{0, -step} : Vector2{step, 0});
}

void ScrollView::OnDisable() {
  _dragging = false;
  _velocity = {};
}

void ScrollView::Update() {
  if (_dragging) {
    // A frame without movement is a speed of zero in the same smoothing (drags come before
    // updates), so that a finger held still before it lifts flings nothing.
    if (!_draggedThisFrame) _velocity *= 0.5f;
    _draggedThisFrame = false;
    return;
  }
  if (_velocity == Vector2{}) return;
  const float dt = engine::Time::UnscaledDeltaTime();
  MoveContent(_velocity * dt);
  _velocity *= std::pow(decelerationRate, dt);
  if (_velocity.Length() < STOP_SPEED) _velocity = {};
}

void ScrollView::MoveContent(Vector2 delta) {
  RectTransform* c = content.Get();
  const RectTransform* viewport = GetComponent<RectTransform>();
  if (!c || !viewport) return;
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  c->anchoredPosition += delta;

  // Hold the content over the viewport (both in the viewport's space).
  const engine::Rect view = viewport->LocalRect();
  const engine::Rect own = c->LocalRectIn(view);
  const Vector2 pivot = c->PivotIn(view);
  const float left = pivot.x + own.x, bottom = pivot.y + own.y;
  Vector2 fix;
  if (horizontal)
    fix.x = own.width <= view.width ? view.x - left : std::clamp(left, view.XMax() - own.width, view.x) - left;
  if (vertical)
    fix.y = own.height <= view.height ? view.YMax() - (bottom + own.height)
                                      : std::clamp(bottom, view.YMax() - own.height, view.y) - bottom;
  c->anchoredPosition += fix;
  if (fix.x != 0) _velocity.x = 0;
  if (fix.y != 0) _velocity.y = 0;
}

}  // namespace canvas
