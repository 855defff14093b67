/*
 * Renders and measures styled text with SDL_ttf. Rasterize and Measure both get their fonts from
 * the cache behind Font, and Measure falls back on a full Rasterize when the layout depends on
 * line breaks. An outlined text is two renderings of the same string, the fill blitted over a
 * larger outline, and the result leaves as an engine::Image. The cache owns the fonts until the
 * rasterizer is destroyed.
 */
#include "backend/sdl/SdlFontRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "backend/sdl/SdlConvert.h"
#include "engine/Log.h"

namespace backend {
namespace {

int WrappedAlign(engine::TextStyle::Align align) {
  switch (align) {
    case engine::TextStyle::Align::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case engine::TextStyle::Align::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    default: return TTF_WRAPPED_ALIGN_LEFT;
  }
}

}  // namespace

SdlFontRasterizer::SdlFontRasterizer() {
  _ready = TTF_Init() == 0;
  if (!_ready) engine::Log::Error(std::string("Error: cannot start the font rasteriser: ") + TTF_GetError());
}

// The fonts must be closed while SDL_ttf is still running, so TTF_Quit comes last. Null entries
// stand for failed opens.
SdlFontRasterizer::~SdlFontRasterizer() {
  for (auto& [key, font] : _fonts)
    if (font) TTF_CloseFont(font);
  if (_ready) TTF_Quit();
}

// The cache owns the returned font, so callers must not close it. A failure is stored as null too,
// which keeps a missing file from being opened and logged again at every text.
TTF_Font* SdlFontRasterizer::Font(const std::string& path, int sizePx, int outlinePx) {
  const auto key = std::make_tuple(path, sizePx, outlinePx);
  if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
  TTF_Font* font = _ready && sizePx > 0 ? TTF_OpenFont(path.c_str(), sizePx) : nullptr;
  if (font) {
    TTF_SetFontOutline(font, outlinePx);
  } else if (outlinePx == 0) {  // the outline font of the same file would only repeat the line
    engine::Log::Error("Error: cannot open font " + path + " at " + std::to_string(sizePx) + " px");
  }
  _fonts[key] = font;
  return font;
}

// The caller frees the returned surface, which is null on failure. The alignment is set on the
// shared cached font, so it has to be set again before each rendering.
SDL_Surface* SdlFontRasterizer::RenderLines(TTF_Font* font, const engine::TextStyle& style, const std::string& text,
                                            engine::Color color, int extraWrapPx) {
  TTF_SetFontWrappedAlign(font, WrappedAlign(style.align));
  // A wrap width of 0 makes SDL_ttf break only at newlines. The outline pass gets extra room for
  // its larger text: with a width of 300 and an outline of 2 it wraps at 304.
  const int wrap = style.wrapWidthPx > 0 ? style.wrapWidthPx + extraWrapPx : 0;
  return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ToSdlColor(color), static_cast<Uint32>(wrap));
}

bool SdlFontRasterizer::Rasterize(const engine::TextStyle& style, std::string_view utf8, engine::Image& out) {
  TTF_Font* fill = Font(style.fontPath, style.sizePx, 0);
  if (!fill) return false;
  const int outline = std::max(0, style.outlinePx);
  if (utf8.empty()) {  // SDL_ttf refuses empty text; an empty line still has a height
    out.Resize(1, TTF_FontHeight(fill) + 2 * outline);
    return true;
  }
  const std::string text(utf8);
  // The fill is rendered in white whatever the style; only the outline carries a colour of its
  // own.
  SDL_Surface* front = RenderLines(fill, style, text, engine::Color::White(), 0);
  if (!front) return false;
  TTF_Font* back = outline > 0 ? Font(style.fontPath, style.sizePx, outline) : nullptr;
  // If the outline font or its rendering fails, under stays null and the text comes out without an
  // outline.
  SDL_Surface* under = back ? RenderLines(back, style, text, style.outlineColor, 2 * outline) : nullptr;
  bool ok;
  if (under) {
    // The outline glyphs are 2 * outline larger; the fill sits centred on them.
    SDL_Rect at{outline, outline, front->w, front->h};
    // Blending keeps the outline visible through the transparent parts of the fill; a plain copy
    // would overwrite it.
    SDL_SetSurfaceBlendMode(front, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(front, nullptr, under, &at);
    ok = SurfaceToImage(under, out);
    SDL_FreeSurface(under);
  } else {
    ok = SurfaceToImage(front, out);
  }
  SDL_FreeSurface(front);
  return ok;
}

engine::Vector2 SdlFontRasterizer::Measure(const engine::TextStyle& style, std::string_view utf8) {
  TTF_Font* fill = Font(style.fontPath, style.sizePx, 0);
  if (!fill) return {};
  const float outline = static_cast<float>(std::max(0, style.outlinePx));
  // A single unwrapped line can be measured without drawing it. The outline adds its width on both
  // sides: 120x30 with an outline of 2 measures 124x34.
  if (style.wrapWidthPx <= 0 && utf8.find('\n') == std::string_view::npos) {
    int w = 0, h = TTF_FontHeight(fill);
    if (!utf8.empty()) TTF_SizeUTF8(fill, std::string(utf8).c_str(), &w, &h);
    return {static_cast<float>(w) + 2 * outline, static_cast<float>(h) + 2 * outline};
  }
  // Wrapped or multi-line text is rendered in full and thrown away, so measuring it costs as much
  // as drawing it.
  engine::Image image;
  if (!Rasterize(style, utf8, image)) return {};
  return {static_cast<float>(image.width), static_cast<float>(image.height)};
}

}  // namespace backend
