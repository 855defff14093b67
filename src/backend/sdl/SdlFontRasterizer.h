#pragma once
// Text through SDL2_ttf: UTF-8 shaped and wrapped by TTF_RenderUTF8_Blended_Wrapped, aligned
// per line, with an optional outline drawn under the fill. Open fonts are cached per (file,
// size, outline); a font that cannot be opened is reported once.
#include <map>
#include <string>
#include <tuple>

#include "engine/Backend.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace backend {

class SdlFontRasterizer final : public engine::FontRasterizer {
 public:
  SdlFontRasterizer();
  ~SdlFontRasterizer() override;
  SdlFontRasterizer(const SdlFontRasterizer&) = delete;
  SdlFontRasterizer& operator=(const SdlFontRasterizer&) = delete;

  bool Rasterize(const engine::TextStyle& style, std::string_view utf8, engine::Image& out) override;
  engine::Vector2 Measure(const engine::TextStyle& style, std::string_view utf8) override;

  int OpenFontCount() const { return static_cast<int>(_fonts.size()); }

 private:
  TTF_Font* Font(const std::string& path, int sizePx, int outlinePx);
  SDL_Surface* RenderLines(TTF_Font* font, const engine::TextStyle& style, const std::string& text, engine::Color color,
                           int extraWrapPx);
  std::map<std::tuple<std::string, int, int>, TTF_Font*> _fonts;  // null: could not be opened
  bool _ready = false;
};

}  // namespace backend
