#pragma once
// A scrollable area: dragging anywhere on it (a pointer that went down on it or on its content
// and moved beyond the drag threshold) moves `content`, a child rectangle of the viewport
// (this object's rectangle), along the enabled axes; after the drag the content glides on with
// its last speed (none when the finger was held still before it lifted), slowing by
// `decelerationRate` (the fraction of speed kept per second). The content never leaves a gap in
// the viewport: a larger content is held so that it covers the viewport, a smaller one stays at
// the top (left). The scroll wheel over it moves the content by `scrollSensitivity` canvas
// units per step (vertically, else horizontally): turned away from the user it shows what lies
// above (left). Disabling the component stops it taking drags and the wheel. Give the viewport a
// RectMask to clip the content and a raycast-target graphic so that drags between items reach
// it.
#include "canvas/PointerHandler.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace canvas {

class RectTransform;

class ScrollView : public engine::Component, public DragHandler, public ScrollHandler {
 public:
  engine::Handle<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 40;

  std::string_view TypeName() const override { return "ScrollView"; }

  engine::Vector2 Velocity() const { return _velocity; }  // canvas units per second
  bool IsDragging() const { return _dragging; }

  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  void OnScroll(const PointerEvent& e) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void MoveContent(engine::Vector2 deltaUnits);
  float ScreenToUnits() const;
  bool _dragging = false;
  bool _draggedThisFrame = false;
  engine::Vector2 _velocity;
};

}  // namespace canvas
