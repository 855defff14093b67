#pragma once
// Groups the widgets below it: their draw order starts with the panel's depth, their alpha is
// multiplied by the panel's alpha, and they can be clipped to a rectangle of the panel's local
// space (and to those of the clipping panels above it). With a soft clip, constraining keeps
// content `clipSoftness` UI units inside the edge; the widgets are cut at the rectangle itself
// (no fade is drawn).
#include <optional>

#include "engine/Component.h"
#include "engine/Renderable.h"
#include "engine/animation/AlphaTarget.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {
class Transform;
}

namespace toolkit {

class Panel : public engine::Component, public engine::AlphaTarget {
 public:
  enum class Clipping { None, HardClip, SoftClip };

  float alpha = 1;
  int depth = 0;
  Clipping clipping = Clipping::None;
  engine::Rect clipRect{-100, -100, 200, 200};  // local UI units, y up
  engine::Vector2 clipSoftness{0, 0};

  std::string_view TypeName() const override { return "Panel"; }

  void SetAlpha(float value) override { alpha = value; }
  float GetAlpha() const override { return alpha; }
  bool IsClipping() const { return clipping != Clipping::None; }
  // The clip rectangle in the target pixels of `ctx` (nullopt: no clipping).
  std::optional<engine::RectInt> ClipRectPx(const engine::RenderContext& ctx) const;
  // What clips this panel's widgets: its own rectangle cut by those of the panels above it.
  std::optional<engine::RectInt> CombinedClipRectPx(const engine::RenderContext& ctx) const;
  // How far the widgets of `target` must move (in the panel's local space) to lie within the
  // clip rectangle, or to cover it when they are larger.
  engine::Vector2 ConstrainOffset(engine::Transform& target) const;
  // Moves `target` into the clip rectangle, at once or with a position spring. True when it
  // had to move. Does nothing without clipping.
  bool ConstrainTargetToBounds(engine::Transform& target, bool immediate);

  static constexpr float CONSTRAIN_SPRING_STRENGTH = 13;
};

}  // namespace toolkit
