/*
 * Turns the zoom factor into a centred UV rectangle, recomputed only when the factor differs from
 * the last one applied.
 */
#include "app/ui/ScaleUITexture.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "toolkit/TextureWidget.h"

namespace app {

void ScaleUITexture::Awake() {
  if (!texture) texture = GetComponent<toolkit::TextureWidget>();
}

void ScaleUITexture::Update() {
  if (!texture || scale == savedScale) return;
  savedScale = scale;
  const float size = 1 / std::clamp(scale, MIN_SCALE, MAX_SCALE);
  // A scale of 2 gives size 0.5 and offset 0.25: the middle half of the picture.
  const float offset = (1 - size) / 2;
  texture->SetUvRect({offset, offset, size, size});
}

}  // namespace app
