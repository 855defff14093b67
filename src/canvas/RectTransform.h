#pragma once
// The rectangle of an object on a canvas, placed relative to its parent's rectangle.
//
// The anchors are fractions of the parent's rectangle (0..1 on each axis, y up): with both
// anchors at one point the object keeps its size (`sizeDelta`); with anchors apart its size is
// the anchors' span plus `sizeDelta`. The pivot (a fraction of the object's own rectangle) sits
// at the anchors' point blended by the pivot, moved by `anchoredPosition`. Units are canvas
// units (reference pixels). The object's transform adds its scale and z rotation around the
// pivot; its position is not used on a canvas.
//
// Its tap point (engine::TapTarget) is the middle of the part of its rectangle that is on screen,
// so tools that press objects by name reach canvas controls where a finger would.
#include "canvas/Event.h"
#include "engine/Component.h"
#include "engine/TapTarget.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace canvas {

class RectTransform : public engine::Component, public engine::TapTarget {
 public:
  engine::Vector2 anchorMin{0.5f, 0.5f};
  engine::Vector2 anchorMax{0.5f, 0.5f};
  engine::Vector2 pivot{0.5f, 0.5f};
  engine::Vector2 anchoredPosition{0, 0};
  engine::Vector2 sizeDelta{100, 100};

  // Raised after a layout pass of the canvas when the computed size differs from the size at
  // the previous pass (the first pass only records it).
  Event<> onResize;

  std::string_view TypeName() const override { return "RectTransform"; }

  // The corners' distances from the anchor corners: lower-left and upper-right.
  engine::Vector2 OffsetMin() const;
  engine::Vector2 OffsetMax() const;
  void SetOffsetMin(engine::Vector2 offset);
  void SetOffsetMax(engine::Vector2 offset);
  // Anchors from (0, 0) to (1, 1) and no offsets: covers the parent.
  void StretchToParent();

  // The computed rectangle in the object's own space (the pivot at the origin).
  engine::Rect LocalRect() const;
  engine::Vector2 Size() const;
  // The pivot's position in the parent's space (the parent's pivot at the origin).
  engine::Vector2 PivotInParent() const;

  // The object's space to its canvas's space (canvas units, origin bottom-left).
  engine::Matrix4x4 ToCanvas() const;

  // The same computations for a known parent rectangle (the canvas's walk uses these).
  engine::Rect LocalRectIn(const engine::Rect& parentRect) const;
  engine::Vector2 PivotIn(const engine::Rect& parentRect) const;
  // The object's space to its parent's: the pivot's place, then the transform's rotation and scale.
  engine::Matrix4x4 LocalMatrixIn(const engine::Rect& parentRect) const;

  // The middle of the rectangle's part on screen, in screen pixels (origin bottom-left); nothing
  // off a canvas or off the screen.
  std::optional<engine::Vector2> TapPointPx() const override;

  // Called by the canvas's layout pass: true when the size changed since the last call.
  bool NoteSize(engine::Vector2 size);

 private:
  engine::Rect ParentRect() const;
  engine::Vector2 _lastSize;
  bool _sizeSeen = false;
};

// The object's rect transform, added when it has none (builders use this, so that a graphic that
// added one on its own is not given a second).
RectTransform& GetOrAddRect(engine::SceneObject& object);

}  // namespace canvas
