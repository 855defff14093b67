#include "app/study/CardFraming.h"

#include <algorithm>

namespace app {

namespace {
constexpr float AUTOMATIC_FRAMING_LIMIT = 0.1f;
constexpr float DEFAULT_MAX_ASPECT = 2.0f;
}  // namespace

float CardFraming::MaxAspect() const { return imageCenter.z >= 1 ? imageCenter.z : DEFAULT_MAX_ASPECT; }

float CardFraming::K() const { return std::min(screenAspect, MaxAspect()) / textureAspect; }

engine::Rect CardFraming::Uv() const {
  const float k = K();
  const float cx = imageCenter.x / 100.0f;
  const float cy = imageCenter.y / 100.0f;
  const float sf = scaleFactor.z;
  if (sf >= -AUTOMATIC_FRAMING_LIMIT && sf <= AUTOMATIC_FRAMING_LIMIT) {
    const float zoomOffset = (1 - 1 / scale) / 2;
    if (screenAspect < MIN_CROP_ASPECT) {
      // The crop stays a square across the frame's width; the window reaches above and below the
      // picture, which shows smaller, whole in height.
      const float w = std::min(MIN_CROP_ASPECT / textureAspect, 1.0f), h = MIN_CROP_ASPECT / screenAspect;
      return {zoomOffset + std::clamp((1 - w + cx) / 2, 0.0f, 1 - w), (1 - h / scale) / 2, w / scale, h / scale};
    }
    if (k > 1) {
      const float h = 1 / k;
      return {zoomOffset, zoomOffset + std::clamp((1 - h + cy) / 2, 0.0f, 1 - h), 1 / scale, h / scale};
    }
    return {zoomOffset + std::clamp((1 - k + cx) / 2, 0.0f, 1 - k), zoomOffset, k / scale, 1 / scale};
  }
  // Explicit framing: no clamping, a window larger than the texture shows the picture smaller.
  const float s = scale * sf;
  const float w = s > 0 ? k / s : -1 / s;
  const float h = s > 0 ? 1 / s : -1 / (k * s);
  return {(1 - w + cx) / 2 - w * scaleFactor.x, (1 - h + cy) / 2 - w * scaleFactor.y, w, h};
}

}  // namespace app
