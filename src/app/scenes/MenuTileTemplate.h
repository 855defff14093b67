#pragma once
// One card-set tile of the main menu: a framed picture of the set ("<set>/Images/icon"), its
// localized name, its little stars, a press animation that scales the tile, and the tap area
// that forwards drags to the menu camera; a set that the running edition only previews wears a
// "full version" badge. The object is named after the card-set id.
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class AnimationClip;
class SceneObject;
class Texture;
}  // namespace engine
namespace toolkit {
class Label;
}

namespace app {

class MenuUiKit;
class MyDraggableCamera;

struct MenuTileLook {
  static constexpr engine::Vector2 SIZE{540, 660};  // UI units; the tap area too
  static constexpr float CELL_WIDTH = 620;
  static constexpr float ICON_SIZE = 380;
  static constexpr float ICON_Y = 115;
  static constexpr float NAME_Y = -168;  // room for two lines above the stars
  static constexpr float NAME_FONT = 50;
  static constexpr engine::Vector2 NAME_BOX{SIZE.x - 30, 150};  // two lines
  static constexpr float STARS_Y = -190;  // the stars' row sits 100 below this
  // The badge of a set that the free edition only previews: a lock on the picture's corner
  // and "Full version" across the picture's foot.
  static constexpr engine::Vector2 LOCK_OFFSET{170, 285};
  static constexpr float LOCK_SIZE = 112;
  static constexpr float RIBBON_Y = -38;
  static constexpr engine::Vector2 RIBBON_SIZE{380, 66};
  static constexpr float RIBBON_FONT = 40;
  static constexpr float PRESSED_SCALE = 0.92f;
  static constexpr float PRESS_SECS = 0.12f;
  static constexpr engine::Vector2 AD_SIGN_SIZE{210, 58};  // the promotion's mark, top left
  static constexpr engine::Vector2 AD_SIGN_OFFSET{-SIZE.x / 2 + 20 + AD_SIGN_SIZE.x / 2, 285};
  static constexpr float AD_SIGN_FONT = 38;
  static constexpr engine::Color AD_SIGN_COLOR{1.0f, 0.82f, 0.10f, 1};
};

struct MenuTileShared {
  MenuUiKit& kit;
  toolkit::Label* labelHint;
  MyDraggableCamera* menuCamera;
  std::shared_ptr<engine::AnimationClip> pressClip;
  std::shared_ptr<engine::Texture> starEmpty, starFilled;
};

// The press clip: scale PRESSED_SCALE at its start, 1 at its end (a press plays it backward).
std::shared_ptr<engine::AnimationClip> MakeMenuTilePressClip();

engine::SceneObject* BuildMenuTile(const MenuTileShared& shared, engine::SceneObject* row, std::string_view cardSetId);
// A cross-promotion tile (the template of AdControl): a tile without stars, with an AdCard and
// the advertisement mark; AdControl points it at its card set.
engine::SceneObject* BuildMenuAdTile(const MenuTileShared& shared, engine::SceneObject* row, const std::string& name);
// The resource path of a card set's tile picture.
std::string MenuTileIconPath(std::string_view cardSetId);

}  // namespace app
