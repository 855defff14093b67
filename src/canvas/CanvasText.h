#pragma once
// A canvas graphic that shows UTF-8 text in its rectangle: font size in canvas units, wrapped
// at the rectangle's width, aligned horizontally and vertically, tinted by its colour. The text
// is rasterised at the screen's pixel size (the canvas's scale factor) through the canvas's
// cache, so an unchanged text costs no rasterisation; a scale animation of the object stretches
// the rasterised text instead of rasterising again. With `shrinkToFit` a text too large for its
// rectangle is drawn smaller (wrapped at the same width) until it fits, down to
// engine::MIN_FIT_SCALE of its font size.
#include <memory>
#include <string>

#include "canvas/Graphic.h"
#include "engine/Backend.h"

namespace canvas {

class CanvasText : public Graphic {
 public:
  enum class HorizontalAlign { Left, Center, Right };
  enum class VerticalAlign { Top, Middle, Bottom };

  static constexpr const char* FONT_RESOURCE = "Fonts/Andika-Regular";  // the app font, without extension

  std::string text;
  float fontSize = 36;  // canvas units
  HorizontalAlign horizontalAlign = HorizontalAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;  // wrap at the rectangle's width
  bool shrinkToFit = false;
  std::string fontPath;  // empty: the app font (resource tree, else the system's copy)

  CanvasText() { raycastTarget = false; }
  std::string_view TypeName() const override { return "CanvasText"; }

  void SetText(std::string value) { text = std::move(value); }
  // The text's size in canvas units as it would be drawn now (0 x 0 without a rasteriser).
  engine::Vector2 PreferredSize();
  // The font size (canvas units) the text is drawn at now: fontSize, or less to fit.
  float DrawnFontSize();
  void Draw(const DrawContext& ctx) override;

  // The app font's file: the resource tree's copy when present, else the system's.
  static std::string DefaultFontPath();

 private:
  engine::TextStyle StyleFor(float scaleFactor, engine::Vector2 rectUnits);
  std::shared_ptr<engine::Texture> _texture;  // keeps the cached raster alive
  engine::TextStyle _textureStyle;            // what _texture shows (or failed to)
  std::string _textureText;
  bool _rasterTried = false;
  std::string _defaultFont;  // resolved once
  engine::TextStyle _fitStyle;  // what _fitSizePx was found for
  engine::Vector2 _fitBoxPx;
  std::string _fitText;
  int _fitSizePx = -1;  // none found yet
};

}  // namespace canvas
