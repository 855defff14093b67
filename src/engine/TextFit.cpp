#include "engine/TextFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool FitsIn(Vector2 sizePx, Vector2 boxPx) {
  return (boxPx.x <= 0 || sizePx.x <= boxPx.x + 0.5f) && (boxPx.y <= 0 || sizePx.y <= boxPx.y + 0.5f);
}

int FitFontSizePx(FontRasterizer* fonts, const TextStyle& style, std::string_view utf8, Vector2 boxPx) {
  if (!fonts || utf8.empty() || (boxPx.x <= 0 && boxPx.y <= 0)) return style.sizePx;
  const int smallest = std::max(1, static_cast<int>(std::ceil(static_cast<float>(style.sizePx) * MIN_FIT_SCALE)));
  TextStyle trial = style;
  // Text grows about in proportion to its size; wrapping makes the steps uneven, so each guess is
  // measured and the size goes down until the text fits.
  while (trial.sizePx > smallest) {
    const Vector2 size = fonts->Measure(trial, utf8);
    if (FitsIn(size, boxPx)) break;
    float ratio = 1;
    if (boxPx.x > 0 && size.x > boxPx.x) ratio = std::min(ratio, boxPx.x / size.x);
    if (boxPx.y > 0 && size.y > boxPx.y) ratio = std::min(ratio, boxPx.y / size.y);
    const int guess = static_cast<int>(std::floor(static_cast<float>(trial.sizePx) * ratio));
    trial.sizePx = std::clamp(std::min(guess, trial.sizePx - 1), smallest, style.sizePx);
  }
  return trial.sizePx;
}

}  // namespace engine
