/*
 * Computes a panel's clip rectangle in pixels and keeps content within it. Clipping recurses up
 * the chain of panels, each intersecting its own rectangle with the result from above.
 * Constraining measures the content in the panel's space, converts the offset to world space and
 * then places the target or starts a spring towards the goal.
 */
#include "toolkit/Panel.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "toolkit/SpringPosition.h"
#include "toolkit/WidgetBounds.h"

namespace toolkit {

std::optional<engine::RectInt> Panel::ClipRectPx(const engine::RenderContext& ctx) const {
  if (!IsClipping()) return std::nullopt;
  const engine::Transform& t = GetTransform();
  const engine::Vector2 a = ctx.WorldToPixel(t.TransformPoint({clipRect.x, clipRect.y, 0}));
  const engine::Vector2 b = ctx.WorldToPixel(t.TransformPoint({clipRect.XMax(), clipRect.YMax(), 0}));
  // The corners are sorted because the mapping to pixels may flip them. Edges are rounded rather
  // than sizes, so 10.4 to 20.6 gives 10 to 21, a width of 11.
  const int x0 = static_cast<int>(std::lround(std::min(a.x, b.x)));
  const int y0 = static_cast<int>(std::lround(std::min(a.y, b.y)));
  const int x1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
  const int y1 = static_cast<int>(std::lround(std::max(a.y, b.y)));
  return engine::RectInt{x0, y0, x1 - x0, y1 - y0};
}

std::optional<engine::RectInt> Panel::CombinedClipRectPx(const engine::RenderContext& ctx) const {
  std::optional<engine::RectInt> clip = ClipRectPx(ctx);
  const engine::SceneObject* above = Owner().Parent();
  // Starting at the parent object keeps this panel from finding itself and recursing without end.
  // A panel that does not clip passes the outer rectangle on.
  if (const Panel* outer = above ? above->GetComponentInParent<Panel>() : nullptr)
    if (const auto outerClip = outer->CombinedClipRectPx(ctx)) clip = clip ? clip->Intersect(*outerClip) : *outerClip;
  return clip;
}

engine::Vector2 Panel::ConstrainOffset(engine::Transform& target) const {
  const Bounds b = WidgetBounds::CalculateRelative(GetTransform(), target);
  // A clip from -100 to 100 with a softness of 10 constrains to -90 to 90.
  const engine::Vector2 soft = clipping == Clipping::SoftClip ? clipSoftness : engine::Vector2{};
  return ConstrainRectOffset(b.Min().XY(), b.Max().XY(), {clipRect.x + soft.x, clipRect.y + soft.y},
                             {clipRect.XMax() - soft.x, clipRect.YMax() - soft.y});
}

bool Panel::ConstrainTargetToBounds(engine::Transform& target, bool immediate) {
  if (!IsClipping()) return false;
  const engine::Vector2 offset = ConstrainOffset(target);
  if (offset.SqrLength() < 1e-10f) return false;
  // The offset is in the panel's space; the target moves in its parent's space.
  const engine::Vector3 world = GetTransform().TransformVector({offset.x, offset.y, 0});
  const engine::Vector3 goal = target.Position() + world;
  if (immediate) {
    target.SetPosition(goal);
    // A spring still running would pull the target away again on its next update.
    if (auto* spring = target.Owner().GetComponent<SpringPosition>()) spring->SetEnabled(false);
  } else {
    SpringPosition* spring = SpringPosition::Begin(&target.Owner(), goal, CONSTRAIN_SPRING_STRENGTH);
    // Begin leaves this flag as it was, and the goal is a world position.
    spring->worldSpace = true;
  }
  return true;
}

}  // namespace toolkit
