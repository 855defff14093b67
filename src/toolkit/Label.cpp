/*
 * Turns a label's text and style into cached textures and the quads that show them. Setters that
 * affect the raster only mark it stale; MakePixelPerfect, also run from BeforeDraw, rasterises
 * again when needed and resizes the widget to the result. BuildMesh then lays out the textures
 * held from the last rasterising.
 */
#include "toolkit/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ResourceStore.h"
#include "engine/SceneObject.h"
#include "engine/TextFit.h"
#include "toolkit/UiRoot.h"

namespace toolkit {
namespace {

// Rounds to the nearest pixel: 40 units at 0.5 units per pixel give 80.
int ToPixels(float units, float adjustment) { return static_cast<int>(std::lround(units / adjustment)); }

}  // namespace

template <class T>
void Label::Change(T& field, T value) {
  // Setting an equal value costs nothing, so callers may repeat a setter without causing a new
  // raster.
  if (field == value) return;
  field = std::move(value);
  _textDirty = true;
  MarkAsChanged();
}

void Label::SetText(std::string text) { Change(_text, std::move(text)); }
void Label::SetFont(std::string font) { Change(_font, std::move(font)); }
void Label::SetFontSize(float size) { Change(_fontSize, size); }
void Label::SetLineWidth(float width) { Change(_lineWidth, width); }
void Label::SetFitSize(engine::Vector2 size) { Change(_fitSize, size); }
void Label::SetAlignment(Alignment alignment) { Change(_alignment, alignment); }
void Label::SetEffect(Effect effect) { Change(_effect, effect); }
void Label::SetEffectDistance(float distance) { Change(_effectDistance, distance); }
// Adjustment() divides by this scale, so zero and negative values become 1.
void Label::SetRasterScale(float scale) { Change(_rasterScale, scale > 0 ? scale : 1.0f); }

float Label::Adjustment() const { return UiRoot::GetPixelSizeAdjustment(&Owner()) / _rasterScale; }

// The colour only tints the quad, so the raster stays valid and the text is not marked dirty.
void Label::SetEffectColor(engine::Color color) {
  _effectColor = color;
  MarkAsChanged();
}

engine::TextStyle Label::Style(float adjustment) const {
  engine::TextStyle style;
  style.fontPath = GetEngine().Resources().FontFile(_font);
  style.sizePx = std::max(1, ToPixels(_fontSize, adjustment));
  // 0 means no wrapping, so a tiny positive width is held at 1 pixel instead of rounding to 0.
  style.wrapWidthPx = _lineWidth > 0 ? std::max(1, ToPixels(_lineWidth, adjustment)) : 0;
  style.align = _alignment == Alignment::Left    ? engine::TextStyle::Align::Left
                : _alignment == Alignment::Right ? engine::TextStyle::Align::Right
                                                 : engine::TextStyle::Align::Center;
  return style;
}

void Label::Rasterize() {
  _textDirty = false;
  _adjustment = Adjustment();
  engine::TextStyle style = Style(_adjustment);
  // Fitted before either raster is requested, so that fill and outline share one font size.
  style.sizePx = engine::FitFontSizePx(GetEngine().GetBackend().fonts.get(), style, _text, _fitSize / _adjustment);
  _drawnFontSize = static_cast<float>(style.sizePx) * _adjustment;
  _fill = TextCache::Instance().Get(style, _text);
  _outline.reset();
  if (_effect == Effect::Outline && _fill) {
    // A white silhouette of the outlined text, tinted with the effect colour under the fill.
    engine::TextStyle outlined = style;
    outlined.outlinePx = std::max(1, ToPixels(_effectDistance, _adjustment));
    outlined.outlineColor = engine::Color::White();
    _outline = TextCache::Instance().Get(outlined, _text);
  }
  // Without a raster the label keeps a line's height but no width, and BuildMesh adds nothing.
  if (_fill)
    SetSize(_fill->sizePx.x * _adjustment, _fill->sizePx.y * _adjustment);
  else
    SetSize(0, _fontSize);
}

void Label::MakePixelPerfect() {
  // The comparison catches a changed UI root adjustment, which no setter reports.
  if (_textDirty || _adjustment != Adjustment()) Rasterize();
}

void Label::BeforeDraw() { MakePixelPerfect(); }

void Label::BuildMesh(WidgetMesh& mesh) {
  if (!_fill) return;
  const engine::Rect r = LocalRect();
  if (_outline) {
    // Half the size difference goes on each side: 108 against 100 pixels at 0.5 gives 2 units.
    const engine::Vector2 pad = (_outline->sizePx - _fill->sizePx) * (0.5f * _adjustment);
    const engine::Rect around{r.x - pad.x, r.y - pad.y, r.width + 2 * pad.x, r.height + 2 * pad.y};
    mesh.AddPart(_outline->texture).AddQuad(around, {0, 0}, {1, 1}, _effectColor);
  } else if (_effect == Effect::Shadow) {
    const engine::Rect shadow{r.x + _effectDistance, r.y - _effectDistance, r.width, r.height};
    mesh.AddPart(_fill->texture).AddQuad(shadow, {0, 0}, {1, 1}, _effectColor);
  }
  mesh.AddPart(_fill->texture).AddQuad(r, {0, 0}, {1, 1}, MeshColor());
}

}  // namespace toolkit
