#pragma once
// Fitting a text in a box, as a designer would: the text keeps its font size when it fits;
// otherwise it is drawn smaller (wrapped at the same width, when it wraps) until it fits, but
// never below MIN_FIT_SCALE of its size, so that it stays readable. A text that does not fit
// even then overflows at the smallest size, and the screens' layout check reports it.
#include <string_view>

#include "engine/Backend.h"
#include "engine/math/Vector2.h"

namespace engine {

inline constexpr float MIN_FIT_SCALE = 0.6f;

// The font size (pixels) at which `utf8` in `style` fits within `boxPx` (a side of 0 or less
// sets no bound on that side): style.sizePx when it fits or without a rasteriser, else the
// largest size that fits, down to MIN_FIT_SCALE of style.sizePx.
int FitFontSizePx(FontRasterizer* fonts, const TextStyle& style, std::string_view utf8, Vector2 boxPx);

// Whether a text of `sizePx` fits within `boxPx` (a side of 0 or less sets no bound), with half a
// pixel of slack for rounding.
bool FitsIn(Vector2 sizePx, Vector2 boxPx);

}  // namespace engine
