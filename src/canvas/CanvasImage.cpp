/*
 * Draw() picks one of three paths: a plain coloured rectangle without a sprite, nine pieces for a
 * sliced sprite, or a single quad. Positions are in the object's own units, while texture parts
 * are given in sprite pixels and converted by UvOf().
 */
#include "canvas/CanvasImage.h"

#include <algorithm>

#include "canvas/RectTransform.h"
#include "engine/Texture.h"

namespace canvas {

using engine::Rect;

void CanvasImage::SetNativeSize() {
  if (!sprite) return;
  RectTransform& rt = GetOrAddRect(Owner());
  // With both anchors at one point, sizeDelta alone gives the size, with no stretch from the
  // parent added.
  rt.anchorMax = rt.anchorMin;
  rt.sizeDelta = {sprite->RectPx().width, sprite->RectPx().height};
}

void CanvasImage::Draw(const DrawContext& ctx) {
  if (!sprite) {
    ctx.DrawQuad(nullptr, ctx.localRect, {0, 0, 1, 1}, color);
    return;
  }
  if (type == Type::Sliced) {
    DrawSliced(ctx);
    return;
  }
  Rect quad = ctx.localRect;
  const Rect& px = sprite->RectPx();
  // Shrinks one side and centres the result: a square sprite in a 200 x 100 rectangle is drawn 100
  // wide, moved in by 50. The checks keep zero sizes out of the divisions.
  if (preserveAspect && px.width > 0 && px.height > 0 && quad.width > 0 && quad.height > 0) {
    const float spriteAspect = px.width / px.height;
    if (quad.width / quad.height > spriteAspect) {
      const float w = quad.height * spriteAspect;
      quad.x += (quad.width - w) / 2;
      quad.width = w;
    } else {
      const float h = quad.width / spriteAspect;
      quad.y += (quad.height - h) / 2;
      quad.height = h;
    }
  }
  ctx.DrawQuad(sprite->GetTexture().get(), quad, sprite->UvOf({0, 0, px.width, px.height}), color);
}

void CanvasImage::DrawSliced(const DrawContext& ctx) const {
  const Rect& r = ctx.localRect;
  const Rect& px = sprite->RectPx();
  const SpriteBorder& b = sprite->Border();
  // Borders shrink together when the rectangle is smaller than both borders.
  const float fx = std::min(1.0f, b.left + b.right > 0 ? r.width / (b.left + b.right) : 1.0f);
  // Height 30 with borders 20 and 40 gives 0.5: they are drawn 10 and 20 high, and the middle row
  // vanishes.
  const float fy = std::min(1.0f, b.bottom + b.top > 0 ? r.height / (b.bottom + b.top) : 1.0f);
  const float xs[4] = {r.x, r.x + b.left * fx, r.XMax() - b.right * fx, r.XMax()};
  const float ys[4] = {r.y, r.y + b.bottom * fy, r.YMax() - b.top * fy, r.YMax()};
  // Texture cuts stay unscaled, so a shrunken border still shows its whole strip of the sprite.
  const float us[4] = {0, b.left, px.width - b.right, px.width};
  const float vs[4] = {0, b.bottom, px.height - b.top, px.height};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const Rect quad{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      if (quad.width <= 0 || quad.height <= 0) continue;
      const Rect part{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
      ctx.DrawQuad(sprite->GetTexture().get(), quad, sprite->UvOf(part), color);
    }
}

}  // namespace canvas
