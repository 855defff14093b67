#pragma once
// Texts drawn by the browser's own 2D canvas in the content's font files (registered with the
// page as font faces, see fonts.js): white on transparent, wrapped at spaces to the style's width,
// lines aligned left, centred or right, an outline drawn as a round-joined stroke beneath the
// fill. Sizes are those of the desktop's rasteriser: the em is the style's size in pixels, a line
// is the font's ascent plus descent high, the outline adds its width on every side.
#include "engine/Backend.h"

namespace backend {

class CanvasFontRasterizer final : public engine::FontRasterizer {
 public:
  bool Rasterize(const engine::TextStyle& style, std::string_view utf8, engine::Image& out) override;
  engine::Vector2 Measure(const engine::TextStyle& style, std::string_view utf8) override;
};

}  // namespace backend
