/*
 * Compares the screen size with the last one applied on every update and recomputes the row's
 * scale only when they differ.
 */
#include "app/navigation/MenuRowFit.h"

#include <algorithm>

#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "toolkit/Label.h"
#include "toolkit/UiRoot.h"

namespace app {

void MenuRowFit::Update() {
  if (engine::Vector2{static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())} !=
      _appliedFor)
    Apply();
}

void MenuRowFit::Apply() {
  // Recorded before the check below, so an unusable tile size isn't tried again every frame.
  _appliedFor = {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
  if (tileSize.x <= 0 || tileSize.y <= 0) return;
  const engine::Vector2 screenUnits = _appliedFor * toolkit::UiRoot::GetPixelSizeAdjustment(&Owner());
  const float byWidth = screenUnits.x * TILE_SHARE_OF_WIDTH / tileSize.x;
  const float byHeight = screenUnits.y * ROW_SHARE_OF_HEIGHT / tileSize.y;
  // The tighter limit wins, but the row never shrinks: limits of 1.9 and 2.8 give 1.9, and 0.6 and
  // 0.8 give 1.
  const float scale = std::max(1.0f, std::min(byWidth, byHeight));
  GetTransform().SetLocalScale({scale, scale, 1});
  // The tiles' names are rasterised for their grown size, so that they stay crisp.
  for (toolkit::Label* label : Owner().GetComponentsInChildren<toolkit::Label>(true)) label->SetRasterScale(scale);
}

}  // namespace app
