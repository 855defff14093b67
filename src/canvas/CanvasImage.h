#pragma once
// A canvas graphic that shows a sprite in its rectangle: stretched (simple, optionally keeping
// the sprite's aspect) or sliced (the sprite's border kept at one canvas unit per pixel, the
// middle stretched). Without a sprite it is a plain rectangle of its colour, which is how
// panels and dimming backgrounds are drawn.
#include <memory>

#include "canvas/Graphic.h"
#include "canvas/Sprite.h"

namespace canvas {

class CanvasImage : public Graphic {
 public:
  enum class Type { Simple, Sliced };

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  bool preserveAspect = false;  // simple: fit the sprite inside the rectangle

  std::string_view TypeName() const override { return "CanvasImage"; }

  // Sizes the rectangle to the sprite's size in pixels.
  void SetNativeSize();
  void Draw(const DrawContext& ctx) override;

 private:
  void DrawSliced(const DrawContext& ctx) const;
};

}  // namespace canvas
