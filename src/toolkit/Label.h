#pragma once
// A widget that shows UTF-8 text. The text is rasterised at the screen's real pixel size (font
// size divided by the UI root's pixel-size adjustment) so that it stays crisp, through the
// shared TextCache; the label's size follows its text. An outline (any colour, thickness in UI
// units) or a drop shadow keeps the text readable over pictures. With a fit size (the box the
// text has on its screen: a pill, a band, a card) a text too large for it is drawn smaller,
// wrapped at the line width when it wraps, down to engine::MIN_FIT_SCALE of its font size.
#include <memory>
#include <string>

#include "engine/Backend.h"
#include "engine/math/Vector2.h"
#include "toolkit/TextCache.h"
#include "toolkit/Widget.h"

namespace toolkit {

class Label : public Widget {
 public:
  enum class Alignment { Left, Center, Right };
  enum class Effect { None, Shadow, Outline };
  static constexpr std::string_view DEFAULT_FONT = "Fonts/Andika-Regular";

  std::string_view TypeName() const override { return "Label"; }

  const std::string& Text() const { return _text; }
  void SetText(std::string text);
  // A font of the resource tree by path without extension (a .ttf or .otf file).
  const std::string& Font() const { return _font; }
  void SetFont(std::string font);
  float FontSize() const { return _fontSize; }  // UI units (line height)
  void SetFontSize(float size);
  float LineWidth() const { return _lineWidth; }  // UI units; 0: no wrapping
  void SetLineWidth(float width);
  // The box the text must fit in, UI units; 0 on a side: no bound on that side.
  engine::Vector2 FitSize() const { return _fitSize; }
  void SetFitSize(engine::Vector2 size);
  // The font size the text is drawn at (UI units): FontSize(), or less to fit the fit size.
  float DrawnFontSize() const { return _drawnFontSize; }
  Alignment GetAlignment() const { return _alignment; }
  void SetAlignment(Alignment alignment);
  Effect GetEffect() const { return _effect; }
  void SetEffect(Effect effect);
  engine::Color EffectColor() const { return _effectColor; }
  void SetEffectColor(engine::Color color);
  float EffectDistance() const { return _effectDistance; }  // outline thickness / shadow offset, UI units
  void SetEffectDistance(float distance);

  // The scale that objects above the label, below the UI root, draw it at (a row of tiles grown
  // for the screen's shape): the text is rasterised for the pixels it then covers. 1 by default.
  float RasterScale() const { return _rasterScale; }
  void SetRasterScale(float scale);

  // Rasterises now (if needed) and sets the size to the text's size.
  void MakePixelPerfect() override;

 protected:
  void BuildMesh(WidgetMesh& mesh) override;
  void BeforeDraw() override;
  PixelSnap Snapping() const override { return PixelSnap::Offset; }

 private:
  // Sets a field that the rasterised text depends on.
  template <class T>
  void Change(T& field, T value);
  engine::TextStyle Style(float adjustment) const;
  void Rasterize();
  // UI units per rasterised pixel: the UI root's pixel-size adjustment over the raster scale.
  float Adjustment() const;

  std::string _text;
  std::string _font{DEFAULT_FONT};
  float _fontSize = 40;
  float _lineWidth = 0;
  engine::Vector2 _fitSize{0, 0};
  float _drawnFontSize = 40;
  Alignment _alignment = Alignment::Center;
  Effect _effect = Effect::None;
  engine::Color _effectColor = engine::Color::Black();
  float _effectDistance = 2;
  bool _textDirty = true;
  float _rasterScale = 1;
  float _adjustment = 0;  // the Adjustment() the text was rasterised for
  std::shared_ptr<const RasterizedText> _fill;
  std::shared_ptr<const RasterizedText> _outline;
};

}  // namespace toolkit
