#pragma once
// Places the active children of its object in a column (vertical) or a row (horizontal), each
// with its own size, inside the object's rectangle less the padding, `spacing` apart. The block
// of children is aligned in the rectangle by `childAlignment`; across the axis each child is
// aligned alone. The canvas applies it in its layout pass, before the children's rectangles are
// computed, so the children's anchors and positions are the group's to set.
#include "engine/Component.h"
#include "engine/math/Rect.h"

namespace canvas {

class LayoutGroup : public engine::Component {
 public:
  enum class Orientation { Vertical, Horizontal };
  enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                         LowerCenter, LowerRight };
  struct Padding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
  };

  Orientation orientation = Orientation::Vertical;
  Padding padding;
  float spacing = 0;
  Alignment childAlignment = Alignment::UpperLeft;
  // Stretch every child across the axis to the padded width (vertical) or height (horizontal).
  bool expandChildrenAcross = false;

  std::string_view TypeName() const override { return "LayoutGroup"; }

  // Sets the children's rect transforms for this object's rectangle `rect` (own space).
  void Arrange(const engine::Rect& rect) const;
};

}  // namespace canvas
