/*
 * Draws text with the browser's own 2D canvas. Measuring and rasterising go through the same
 * JavaScript layout, so a measured size matches the drawn one; a flag decides whether it stops
 * after the size. Drawing leaves the pixels and their size in state on Module, from which CopyText
 * reads, so the copy has to follow a successful drawing call directly. Font paths are resolved by
 * Module.tavimoFontFamily, which must exist by then; a path without a family makes the call fail.
 */
#include "backend/web/CanvasFontRasterizer.h"

#include <emscripten/emscripten.h>

#include <string>

#include "engine/Log.h"

namespace backend {
namespace {

// Lays the text out (and draws it when `draw`) on the page's text canvas; writes the size into
// size[0], size[1]. 0 when the font cannot be used.
EM_JS(int, LayOutText,
      (const char* fontPath, int sizePx, int wrapPx, int align, int outlinePx, const char* outlineColor,
       const char* text, int draw, int* size),
      {
        const family = Module.tavimoFontFamily(UTF8ToString(fontPath));
        if (!family) return 0;
        const state = Module.tavimoText || (Module.tavimoText = {});
        if (!state.context) {
          // Created once and then kept; it starts at 1 x 1 and only grows, to the largest text
          // drawn so far.
          state.canvas = typeof OffscreenCanvas !== "undefined" ? new OffscreenCanvas(1, 1) : document.createElement("canvas");
          // willReadFrequently asks the browser to keep the pixels in ordinary memory, as each
          // text drawn is read back by getImageData.
          state.context = state.canvas.getContext("2d", {willReadFrequently: true});
        }
        const context = state.context;
        const font = sizePx + "px " + family;
        context.font = font;
        const probe = context.measureText("Hg");
        const ascent = Math.ceil(probe.fontBoundingBoxAscent || sizePx * 0.8);
        const lineHeight = ascent + Math.ceil(probe.fontBoundingBoxDescent || sizePx * 0.25);
        const width = s => context.measureText(s).width;
        const lines = [];
        for (const paragraph of UTF8ToString(text).split("\n")) {
          // A wrap width of 0 or less means that only line breaks in the text start a new line.
          if (wrapPx <= 0) { lines.push(paragraph); continue; }
          let line = "";
          for (const word of paragraph.split(" ")) {
            // Greedy filling: with wrapPx 100, words 40 wide and a space of 10, two words take 90
            // and share a line; a third would make 140 and starts the next.
            const joined = line ? line + " " + word : word;
            if (!line || width(joined) <= wrapPx) { line = joined; continue; }
            lines.push(line);
            line = word;
          }
          // A word wider than the whole width is cut where it no longer fits.
          while (line.length > 1 && width(line) > wrapPx) {
            // The cut never goes below one character, so every round shortens the line and the
            // loop ends even when a single character is too wide.
            let cut = line.length - 1;
            while (cut > 1 && width(line.slice(0, cut)) > wrapPx) --cut;
            lines.push(line.slice(0, cut));
            line = line.slice(cut);
          }
          // Also runs for an empty paragraph, so "a\n\nb" keeps its blank line and is three lines
          // high.
          lines.push(line);
        }
        const widths = lines.map(width);
        const w = Math.max(1, Math.ceil(Math.max(0, ...widths)) + 2 * outlinePx);
        const h = lines.length * lineHeight + 2 * outlinePx;
        HEAP32[size >> 2] = w;
        HEAP32[(size >> 2) + 1] = h;
        if (!draw) return 1;
        const canvas = state.canvas;
        if (canvas.width < w || canvas.height < h) {
          // Assigning a size resets the whole context, which is why the font is set again after
          // this.
          canvas.width = Math.max(canvas.width, w);
          canvas.height = Math.max(canvas.height, h);
        }
        context.clearRect(0, 0, w, h);
        context.font = font;
        context.textBaseline = "alphabetic";
        context.lineJoin = "round";
        context.lineWidth = 2 * outlinePx;
        context.strokeStyle = UTF8ToString(outlineColor);
        context.fillStyle = "#fff";
        lines.forEach((line, i) => {
          const x = align === 1 ? (w - widths[i]) / 2 : align === 2 ? w - outlinePx - widths[i] : outlinePx;
          const y = outlinePx + i * lineHeight + ascent;
          if (outlinePx > 0) context.strokeText(line, x, y);
          context.fillText(line, x, y);
        });
        state.width = w;
        state.height = h;
        return 1;
      });

// Copies the text drawn last into `rgba` (width * height * 4 bytes, rows from the top).
EM_JS(void, CopyText, (unsigned char* rgba), {
  const state = Module.tavimoText;
  const pixels = state.context.getImageData(0, 0, state.width, state.height).data;
  HEAPU8.set(pixels, rgba);
});

// The codes have to agree with the comparisons of `align` in LayOutText.
int AlignCode(engine::TextStyle::Align align) {
  switch (align) {
    case engine::TextStyle::Align::Center: return 1;
    case engine::TextStyle::Align::Right: return 2;
    default: return 0;
  }
}

std::string CssColor(const engine::Color& c) {
  // Adding 0.5 rounds to the nearest step: 0.5 becomes 128. Alpha stays a fraction, as CSS
  // expects.
  auto channel = [](float v) { return std::to_string(static_cast<int>(v * 255.0f + 0.5f)); };
  return "rgba(" + channel(c.r) + "," + channel(c.g) + "," + channel(c.b) + "," + std::to_string(c.a) + ")";
}

bool LayOut(const engine::TextStyle& style, std::string_view utf8, bool draw, int size[2]) {
  // Fails without a log entry, unlike a font that cannot be used.
  if (style.sizePx <= 0) return false;
  const std::string text(utf8);
  // A negative outline would otherwise make the computed size smaller than the text.
  const int outline = style.outlinePx > 0 ? style.outlinePx : 0;
  const bool ok = LayOutText(style.fontPath.c_str(), style.sizePx, style.wrapWidthPx, AlignCode(style.align), outline,
                             CssColor(style.outlineColor).c_str(), text.c_str(), draw ? 1 : 0, size) != 0;
  if (!ok) engine::Log::Error("Error: cannot open font " + style.fontPath + " at " + std::to_string(style.sizePx) + " px");
  return ok;
}

}  // namespace

bool CanvasFontRasterizer::Rasterize(const engine::TextStyle& style, std::string_view utf8, engine::Image& out) {
  int size[2] = {0, 0};
  if (!LayOut(style, utf8, true, size)) return false;
  // CopyText writes width * height * 4 bytes without a check, so the image must have exactly the
  // size that LayOut returned.
  out.ResizeForWriting(size[0], size[1]);
  CopyText(out.rgba.data());
  return true;
}

// The size includes the outline on both sides: a widest line of 37.2 pixels with an outline of 2
// gives 38 + 4 = 42. Nothing is drawn, so the text drawn last stays as it was.
engine::Vector2 CanvasFontRasterizer::Measure(const engine::TextStyle& style, std::string_view utf8) {
  int size[2] = {0, 0};
  if (!LayOut(style, utf8, false, size)) return {};
  return {static_cast<float>(size[0]), static_cast<float>(size[1])};
}

}  // namespace backend
