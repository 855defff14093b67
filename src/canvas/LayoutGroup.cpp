#include "canvas/LayoutGroup.h"

#include <vector>

#include "canvas/RectTransform.h"
#include "engine/SceneObject.h"

namespace canvas {

using engine::Vector2;

void LayoutGroup::Arrange(const engine::Rect& rect) const {
  std::vector<RectTransform*> children;
  for (int i = 0; i < Owner().ChildCount(); ++i) {
    engine::SceneObject* child = Owner().Child(i);
    if (!child->ActiveSelf()) continue;
    if (auto* rt = child->GetComponent<RectTransform>()) children.push_back(rt);
  }
  if (children.empty()) return;

  const bool vertical = orientation == Orientation::Vertical;
  const int index = static_cast<int>(childAlignment);
  const float alignX = (index % 3) * 0.5f;        // 0 left, 0.5 centre, 1 right
  const float alignY = 1 - (index / 3) * 0.5f;  // 1 upper, 0.5 middle, 0 lower
  const float innerW = rect.width - padding.left - padding.right;
  const float innerH = rect.height - padding.top - padding.bottom;
  const float left = rect.x + padding.left;
  const float top = rect.YMax() - padding.top;

  std::vector<Vector2> sizes;
  float total = 0;
  for (RectTransform* rt : children) {
    Vector2 size = rt->Size();
    if (expandChildrenAcross) (vertical ? size.x : size.y) = vertical ? innerW : innerH;
    sizes.push_back(size);
    total += vertical ? size.y : size.x;
  }
  total += spacing * static_cast<float>(children.size() - 1);

  // Along the axis: the block's start; across: each child alone.
  float cursor = vertical ? top - (innerH - total) * (1 - alignY) : left + (innerW - total) * alignX;
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform& rt = *children[i];
    const Vector2 size = sizes[i];
    // The child's lower-left corner in the parent's space.
    Vector2 corner;
    if (vertical) {
      corner = {left + (innerW - size.x) * alignX, cursor - size.y};
      cursor -= size.y + spacing;
    } else {
      corner = {cursor, top - innerH + (innerH - size.y) * alignY};
      cursor += size.x + spacing;
    }
    // Anchor at the parent's lower-left corner, so the position is the corner plus the pivot.
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.sizeDelta = size;
    rt.anchoredPosition = corner - Vector2{rect.x, rect.y} + Vector2::Scale(size, rt.pivot);
  }
}

}  // namespace canvas
