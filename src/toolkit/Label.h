#pragma once
// A widget that shows UTF-8 text. The text is rasterised at the screen's real pixel size (font
// size divided by the UI root's pixel-size adjustment) so that it stays crisp, through the
// shared TextCache; the label's size follows its text. An outline (any colour, thickness in UI
// units) or a drop shadow keeps the text readable over pictures.
#include <memory>
#include <string>

#include "engine/Backend.h"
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
  Alignment GetAlignment() const { return _alignment; }
  void SetAlignment(Alignment alignment);
  Effect GetEffect() const { return _effect; }
  void SetEffect(Effect effect);
  engine::Color EffectColor() const { return _effectColor; }
  void SetEffectColor(engine::Color color);
  float EffectDistance() const { return _effectDistance; }  // outline thickness / shadow offset, UI units
  void SetEffectDistance(float distance);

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

  std::string _text;
  std::string _font{DEFAULT_FONT};
  float _fontSize = 40;
  float _lineWidth = 0;
  Alignment _alignment = Alignment::Center;
  Effect _effect = Effect::None;
  engine::Color _effectColor = engine::Color::Black();
  float _effectDistance = 2;
  bool _textDirty = true;
  float _adjustment = 0;  // the pixel-size adjustment the text was rasterised for
  std::shared_ptr<const RasterizedText> _fill;
  std::shared_ptr<const RasterizedText> _outline;
};

}  // namespace toolkit
