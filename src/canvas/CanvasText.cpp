/*
 * StyleFor() turns the component's settings into a pixel-sized style, and measuring and drawing
 * both go through it, so reported sizes match what is shown. Draw() asks the canvas's cache for a
 * texture only when style or text has changed, then divides its pixel size by the scale to place
 * it in canvas units.
 */
#include "canvas/CanvasText.h"

#include <cmath>

#include "canvas/Canvas.h"
#include "canvas/RectTransform.h"
#include "engine/Engine.h"
#include "engine/ResourceStore.h"
#include "engine/TextFit.h"
#include "engine/Texture.h"

namespace canvas {

std::string CanvasText::DefaultFontPath() { return engine::Engine::Current().Resources().FontFile(FONT_RESOURCE); }

engine::TextStyle CanvasText::StyleFor(float scaleFactor, engine::Vector2 rectUnits) {
  // Looked up only when no path is set, and kept once found.
  if (fontPath.empty() && _defaultFont.empty()) _defaultFont = DefaultFontPath();
  engine::TextStyle style;
  style.fontPath = fontPath.empty() ? _defaultFont : fontPath;
  // Never below one pixel, however small the canvas scale: size 36 at scale 0.5 gives 18.
  style.sizePx = std::max(1, static_cast<int>(std::lround(fontSize * scaleFactor)));
  style.wrapWidthPx = wrap ? std::max(0, static_cast<int>(rectUnits.x * scaleFactor)) : 0;
  style.align = horizontalAlign == HorizontalAlign::Left     ? engine::TextStyle::Align::Left
                : horizontalAlign == HorizontalAlign::Center ? engine::TextStyle::Align::Center
                                                             : engine::TextStyle::Align::Right;
  if (shrinkToFit) {
    // Measuring costs a layout of the text: the fitted size is kept while nothing it depends on
    // changes.
    const engine::Vector2 boxPx = rectUnits * scaleFactor;
    // The comparison uses the style before the fitted size is written into it below; keeping the
    // fitted style instead would cause a mismatch and a new measurement on later calls.
    if (_fitSizePx < 0 || style != _fitStyle || boxPx != _fitBoxPx || text != _fitText) {
      _fitStyle = style;
      _fitBoxPx = boxPx;
      _fitText = text;
      _fitSizePx = engine::FitFontSizePx(GetEngine().GetBackend().fonts.get(), style, text, boxPx);
    }
    style.sizePx = _fitSizePx;
  }
  return style;
}

engine::Vector2 CanvasText::PreferredSize() {
  engine::FontRasterizer* fonts = GetEngine().GetBackend().fonts.get();
  const Canvas* canvas = Owner().GetComponentInParent<Canvas>();
  if (!fonts || !canvas || text.empty()) return {0, 0};
  const float scale = canvas->ScaleFactor();
  // The rectangle's present width sets the wrapping, so the answer can change when the rectangle
  // is resized.
  const engine::Vector2 px = fonts->Measure(StyleFor(scale, GetOrAddRect(Owner()).Size()), text);
  return px / scale;
}

float CanvasText::DrawnFontSize() {
  const Canvas* canvas = Owner().GetComponentInParent<Canvas>();
  if (!canvas) return fontSize;
  const float scale = canvas->ScaleFactor();
  return static_cast<float>(StyleFor(scale, GetOrAddRect(Owner()).Size()).sizePx) / scale;
}

void CanvasText::Draw(const DrawContext& ctx) {
  const float scale = ctx.canvas.ScaleFactor();
  const engine::Rect& r = ctx.localRect;
  const engine::TextStyle style = StyleFor(scale, {r.width, r.height});
  // _rasterTried makes a failed attempt count too: a null texture is not requested again until
  // style or text changes.
  if (!_rasterTried || style != _textureStyle || text != _textureText) {
    _texture = ctx.canvas.TextCache().Get(GetEngine().GetBackend().fonts.get(), style, text);
    _textureStyle = style;
    _textureText = text;
    _rasterTried = true;
  }
  if (!_texture) return;
  const float w = static_cast<float>(_texture->Width()) / scale;
  const float h = static_cast<float>(_texture->Height()) / scale;
  // Text wider than its rectangle spills over when centred, equally on both sides: width 120 in
  // 100 starts 10 units before the left edge.
  const float x = horizontalAlign == HorizontalAlign::Left     ? r.x
                  : horizontalAlign == HorizontalAlign::Center ? r.x + (r.width - w) / 2
                                                               : r.XMax() - w;
  // Here y points up, so top alignment measures down from YMax().
  const float y = verticalAlign == VerticalAlign::Top      ? r.YMax() - h
                  : verticalAlign == VerticalAlign::Middle ? r.y + (r.height - h) / 2
                                                           : r.y;
  ctx.DrawQuad(_texture.get(), {x, y, w, h}, {0, 0, 1, 1}, color);
}

}  // namespace canvas
