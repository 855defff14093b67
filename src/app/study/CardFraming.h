#pragma once
// Framing of a card picture: which window of the texture (UV rectangle, texture units, origin
// bottom left) a full-screen picture widget shows, so that the picture is cropped but never
// distorted between the narrowest and the widest crop aspect, or framed explicitly by a zoom
// factor.
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace app {

struct CardFraming {
  // A frame narrower than this (a screen held upright) would cut the animal at both sides: the
  // picture is cropped to no narrower than this aspect, across the frame's width, and shows
  // smaller, with the screen's background above and below it.
  static constexpr float MIN_CROP_ASPECT = 1.0f;

  float textureAspect = 1;           // the picture's true width / height
  float screenAspect = 4.0f / 3.0f;  // width / height of the frame
  engine::Vector3 imageCenter;       // x, y: point of interest (percent of half the picture); z: widest aspect
  engine::Vector3 scaleFactor;       // |z| > 0.1: explicit zoom (z > 0 by height, z < 0 by width), x/y shift
  float scale = 1;                   // zoom; 1 fills the screen

  // Widest frame aspect the picture is cropped to (imageCenter.z when at least 1, else 2).
  float MaxAspect() const;
  // Relative width of the frame against the picture: min(screen, widest aspect) / picture aspect.
  float K() const;
  engine::Rect Uv() const;
};

}  // namespace app
