/*
 * Computes a canvas rectangle from its anchors, pivot and offsets. Nothing computed is cached:
 * LocalRect, PivotInParent and ToCanvas climb the parents on each call, until a Canvas or an
 * object whose parent has no RectTransform ends the climb. The variants ending in "In" take the
 * parent's rectangle from the caller instead, which spares a top-down walk that climb.
 */
#include "canvas/RectTransform.h"

#include <algorithm>
#include <limits>

#include "canvas/Canvas.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace canvas {

using engine::Rect;
using engine::Vector2;

Vector2 RectTransform::OffsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }

Vector2 RectTransform::OffsetMax() const {
  return anchoredPosition + Vector2::Scale(sizeDelta, Vector2{1, 1} - pivot);
}

// Moves the lower-left corner and holds the upper-right one. With pivot 0.5, size 100 and position
// 0 the offsets are -50 and 50; setting -30 gives size 80 and position 10, so the upper one is
// still 50.
void RectTransform::SetOffsetMin(Vector2 offset) {
  const Vector2 change = offset - OffsetMin();
  sizeDelta -= change;
  anchoredPosition += Vector2::Scale(change, Vector2{1, 1} - pivot);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
  const Vector2 change = offset - OffsetMax();
  sizeDelta += change;
  // The pivot takes its share of the growth, which keeps OffsetMin where it was.
  anchoredPosition += Vector2::Scale(change, pivot);
}

void RectTransform::StretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

Rect RectTransform::ParentRect() const {
  // A canvas's own rectangle is laid out in the screen's rectangle.
  if (const Canvas* canvas = Owner().GetComponent<Canvas>()) {
    const Vector2 size = canvas->SizeUnits();
    return {0, 0, size.x, size.y};
  }
  if (const engine::SceneObject* parent = Owner().Parent())
    if (const auto* rt = parent->GetComponent<RectTransform>()) return rt->LocalRect();
  // With an empty parent rectangle the anchors add nothing: the size is `sizeDelta` alone.
  return {};
}

Rect RectTransform::LocalRectIn(const Rect& parentRect) const {
  // Anchors 0.25 and 0.75 in a parent 400 wide with `sizeDelta` -20 give 200 - 20 = 180.
  const Vector2 size = Vector2::Scale(anchorMax - anchorMin, {parentRect.width, parentRect.height}) + sizeDelta;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::PivotIn(const Rect& parentRect) const {
  const Vector2 anchor = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
  // The parent's x and y are its lower-left corner seen from its pivot, so the sum is relative to
  // that pivot.
  return Vector2{parentRect.x, parentRect.y} + Vector2::Scale(anchor, {parentRect.width, parentRect.height}) +
         anchoredPosition;
}

engine::Matrix4x4 RectTransform::LocalMatrixIn(const Rect& parentRect) const {
  const Vector2 p = PivotIn(parentRect);
  const engine::Transform& t = GetTransform();
  return engine::Matrix4x4::TRS({p.x, p.y, 0}, t.LocalEulerAngles(), t.LocalScale());
}

Rect RectTransform::LocalRect() const { return LocalRectIn(ParentRect()); }

Vector2 RectTransform::Size() const {
  const Rect r = LocalRect();
  return {r.width, r.height};
}

Vector2 RectTransform::PivotInParent() const { return PivotIn(ParentRect()); }

engine::Matrix4x4 RectTransform::ToCanvas() const {
  // Ends the recursion: the canvas's own transform is left out.
  if (Owner().GetComponent<Canvas>()) return {};
  const engine::Matrix4x4 local = LocalMatrixIn(ParentRect());
  if (const engine::SceneObject* parent = Owner().Parent())
    if (const auto* rt = parent->GetComponent<RectTransform>()) return rt->ToCanvas() * local;
  return local;
}

std::optional<Vector2> RectTransform::TapPointPx() const {
  const Canvas* canvas = Owner().GetComponentInParent<Canvas>();
  if (!canvas) return std::nullopt;
  const Rect r = LocalRect();
  const engine::Matrix4x4 toCanvas = ToCanvas();
  const float scale = canvas->ScaleFactor();
  Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 high{-low.x, -low.y};
  // Rotation can make any corner the outermost, so all four are measured.
  for (const Vector2 corner : {Vector2{r.x, r.y}, Vector2{r.XMax(), r.y}, Vector2{r.x, r.YMax()}, Vector2{r.XMax(), r.YMax()}}) {
    const Vector2 px = toCanvas.MultiplyPoint({corner.x, corner.y, 0}).XY() * scale;
    low = {std::min(low.x, px.x), std::min(low.y, px.y)};
    high = {std::max(high.x, px.x), std::max(high.y, px.y)};
  }
  // The middle of the part that is on screen: a finger cannot touch the rest.
  const Vector2 screen = canvas->GetEngine().ScreenSizePx();
  low = {std::max(low.x, 0.0f), std::max(low.y, 0.0f)};
  high = {std::min(high.x, screen.x), std::min(high.y, screen.y)};
  // Also rejects a rectangle without area, or one that only touches the screen's edge.
  if (low.x >= high.x || low.y >= high.y) return std::nullopt;
  return (low + high) * 0.5f;
}

// Records the size on every call, so a change is reported once.
bool RectTransform::NoteSize(Vector2 size) {
  const bool changed = _sizeSeen && size != _lastSize;
  _sizeSeen = true;
  _lastSize = size;
  return changed;
}

RectTransform& GetOrAddRect(engine::SceneObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
  return *object.AddComponent<RectTransform>();
}

}  // namespace canvas
