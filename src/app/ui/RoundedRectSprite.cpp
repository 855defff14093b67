#include "app/ui/RoundedRectSprite.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "canvas/Sprite.h"
#include "engine/Image.h"
#include "engine/Texture.h"

namespace app {

std::shared_ptr<canvas::Sprite> RoundedRectSprite(int radiusPx) {
  radiusPx = std::max(radiusPx, 1);
  // Four corners around a middle of two pixels, which slicing stretches.
  const int size = 2 * radiusPx + 2;
  engine::Image image;
  image.Resize(size, size);
  const float r = static_cast<float>(radiusPx);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Distance from the pixel's centre to the nearest corner circle's centre, on the corner
      // side only; antialiased over one pixel.
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      const float dx = std::max({r - px, px - (static_cast<float>(size) - r), 0.0f});
      const float dy = std::max({r - py, py - (static_cast<float>(size) - r), 0.0f});
      const float coverage = std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
      std::uint8_t* pixel = image.Pixel(x, y);
      pixel[0] = pixel[1] = pixel[2] = 255;
      pixel[3] = static_cast<std::uint8_t>(std::lround(coverage * 255));
    }
  }
  const float border = r;
  return canvas::Sprite::Create(engine::Texture::FromImage(image, "RoundedRect" + std::to_string(radiusPx)), {},
                                {0.5f, 0.5f}, {border, border, border, border});
}

}  // namespace app
