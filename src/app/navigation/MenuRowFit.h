#pragma once
// Sizes the main menu's row of tiles (its object, "Tiles") to the screen's shape. On a wide
// screen the row keeps its design size; on one held upright, which is much taller in UI units,
// the row grows so that a tile takes TILE_SHARE_OF_WIDTH of the width (a neighbour still shows
// at each side, so the row invites a drag) and never more than ROW_SHARE_OF_HEIGHT of the height.
// Applied before the first frame and again when the screen size changes; the labels of the row
// are rasterised for the scale (toolkit::Label::SetRasterScale).
#include "engine/Component.h"
#include "engine/math/Vector2.h"

namespace app {

class MenuRowFit : public engine::Component {
 public:
  static constexpr float TILE_SHARE_OF_WIDTH = 0.7f;
  static constexpr float ROW_SHARE_OF_HEIGHT = 0.6f;

  engine::Vector2 tileSize{1, 1};  // UI units, at the design size

  std::string_view TypeName() const override { return "MenuRowFit"; }

 protected:
  void Start() override { Apply(); }
  void Update() override;

 private:
  void Apply();
  engine::Vector2 _appliedFor{-1, -1};
};

}  // namespace app
