#pragma once
// Base of everything drawn on a canvas: a colour (with alpha) and whether pointer events may hit
// it. The canvas draws graphics in hierarchy order (parents before children, children in their
// order), so a later sibling covers an earlier one; it also finds the topmost graphic under a
// pointer among those that are raycast targets.
#include <memory>

#include "engine/Backend.h"
#include "engine/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"

namespace engine {
class Texture;
}

namespace canvas {

class Canvas;

// What a graphic needs to draw itself this frame.
struct DrawContext {
  engine::Renderer& renderer;
  Canvas& canvas;
  engine::Matrix4x4 toPixel;  // the object's space (canvas units) to target pixels (top-left)
  engine::Rect localRect;     // the object's rectangle in its own space
  float alpha = 1;            // the product of the canvas groups above

  // Draws `localQuad` (object space) showing the `uv` window (top-left origin) of `texture`
  // (null: plain colour), tinted by `color` with this context's alpha applied.
  void DrawQuad(const engine::Texture* texture, const engine::Rect& localQuad, const engine::Rect& uv,
                engine::Color color) const;
};

class Graphic : public engine::Component {
 public:
  engine::Color color = engine::Color::White();
  bool raycastTarget = true;

  std::string_view TypeName() const override { return "Graphic"; }

  void SetAlpha(float alpha) { color.a = alpha; }
  float Alpha() const { return color.a; }

  // Draws the graphic into ctx.localRect. Called by the canvas once per frame while the graphic
  // is enabled on an active object; a graphic with nothing to show draws nothing.
  virtual void Draw(const DrawContext& ctx) = 0;

 protected:
  // Every graphic on a canvas has a rectangle.
  void Awake() override;
};

}  // namespace canvas
