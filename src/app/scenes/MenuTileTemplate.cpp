/*
 * Builds the tiles of the main menu's row. BuildTileBase makes what both kinds share;
 * BuildMenuTile then adds the stars and, for a demo set, the badge, while BuildMenuAdTile adds the
 * AdCard and its mark. Both fetch the MainMenuItem that the base has attached, so the base has to
 * come first. MenuTileShared refers to its kit without owning it, so the kit must live until the
 * builder returns.
 */
#include "app/scenes/MenuTileTemplate.h"

#include <string>

#include "app/ads/AdCard.h"
#include "app/content/CardSetInfo.h"
#include "app/exam/LittleStars.h"
#include "app/navigation/MainMenuItem.h"
#include "app/scenes/MenuSceneKit.h"
#include "app/study/MyDragCamera.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/ResourceStore.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "toolkit/Label.h"
#include "toolkit/TextureWidget.h"

namespace app {

using L = MenuTileLook;
using engine::AnimationClip;
using engine::SceneObject;

std::shared_ptr<AnimationClip> MakeMenuTilePressClip() {
  auto clip = std::make_shared<AnimationClip>("MenuTilePress");
  // The scale runs from 0.92 to 1 over 0.12 seconds; one curve drives both axes, so the tile keeps
  // its proportions.
  const auto curve = engine::AnimationCurve::Smooth({{0, L::PRESSED_SCALE}, {L::PRESS_SECS, 1}});
  clip->AddCurve("", AnimationClip::Property::ScaleX, curve).AddCurve("", AnimationClip::Property::ScaleY, curve);
  return clip;
}

namespace {

// Tells a parent at a glance that the set is a preview of the full edition.
void AddFullVersionBadge(MenuUiKit& kit, SceneObject* tile) {
  // The badge's parts lie above the picture at depth 12: the ribbon at 15, the lock at 16, the
  // text at 17. The ribbon is as wide as the picture and spans y -71 to -5, just inside the
  // picture's lower edge at 115 - 190 = -75.
  SceneObject* badge = kit.Child(tile, "badgeFullVersion", {0, 0});
  kit.Sprite(kit.Child(badge, "Lock", L::LOCK_OFFSET), "badge_lock", {L::LOCK_SIZE, L::LOCK_SIZE}, false, 16);
  SceneObject* ribbon = kit.Child(badge, "Ribbon", {0, L::RIBBON_Y});
  kit.Band(ribbon, L::RIBBON_SIZE, MenuLook::BAND_STRONG, 15);
  kit.Text(kit.Child(ribbon, "Text", {0, 0}), L::RIBBON_FONT, "FULL_VERSION", 17);
}

// What every tile has: the frame, the picture, the name, the press animation and the tap area.
SceneObject* BuildTileBase(const MenuTileShared& shared, SceneObject* row, const std::string& name,
                           std::string_view cardSetId) {
  MenuUiKit& kit = shared.kit;
  SceneObject* tile = kit.Child(row, name, {0, 0});
  kit.Sprite(kit.Child(tile, "Frame", {0, 0}), "tile_frame", L::SIZE, true, 10);
  // An advertisement tile passes an empty id and starts without a picture, as there is no set to
  // take a path from.
  kit.Picture(kit.Child(tile, "Icon", {0, L::ICON_Y}),
              cardSetId.empty() ? nullptr : engine::Engine::Current().Resources().LoadTexture(MenuTileIconPath(cardSetId)),
              {L::ICON_SIZE, L::ICON_SIZE}, 12);
  // No key is given here; the label is handed to the MainMenuItem below as its nameLabel.
  toolkit::Label* label = kit.Text(kit.Child(tile, "Name", {0, L::NAME_Y}), L::NAME_FONT);
  label->SetLineWidth(L::NAME_BOX.x);
  label->SetFitSize(L::NAME_BOX);
  label->SetEffect(toolkit::Label::Effect::None);
  label->SetColor(MenuLook::INK);

  // Covers the whole tile. With cells 620 wide and tiles 540, a gap of 80 stays between
  // neighbours, where a touch reaches the band beneath.
  tile->AddComponent<engine::BoxCollider>()->size = {L::SIZE.x, L::SIZE.y, 0};
  auto* animation = tile->AddComponent<engine::Animation>();
  animation->clip = shared.pressClip;
  auto* item = tile->AddComponent<MainMenuItem>();
  item->cardSetId = std::string(cardSetId);
  item->labelHint = shared.labelHint;
  item->clickSound = kit.ClickSound();
  item->nameLabel = label;
  tile->AddComponent<MyDragCamera>()->draggableCamera = shared.menuCamera;
  return tile;
}

}  // namespace

SceneObject* BuildMenuAdTile(const MenuTileShared& shared, SceneObject* row, const std::string& name) {
  MenuUiKit& kit = shared.kit;
  SceneObject* tile = BuildTileBase(shared, row, name, {});
  auto* card = tile->AddComponent<AdCard>();
  card->mainMenuItem = tile->GetComponent<MainMenuItem>();
  // The advertisement mark on the tile's top left corner, in the child's language.
  SceneObject* sign = kit.Child(tile, "adSign", L::AD_SIGN_OFFSET);
  // The mark's centre is at x -270 + 20 + 105 = -145, which puts its left edge 20 units inside the
  // tile's.
  kit.Band(sign, L::AD_SIGN_SIZE, L::AD_SIGN_COLOR, 14);
  // Named after its key: the tile is built in a running scene, where the label localizes itself
  // as soon as it is added, before its key is set.
  toolkit::Label* mark = kit.Text(kit.Child(sign, "AD_MARK", {0, 0}), L::AD_SIGN_FONT, "AD_MARK", 15);
  mark->SetEffect(toolkit::Label::Effect::None);
  mark->SetColor(MenuLook::INK);
  card->adSign = sign;
  return tile;
}

SceneObject* BuildMenuTile(const MenuTileShared& shared, SceneObject* row, std::string_view cardSetId) {
  MenuUiKit& kit = shared.kit;
  SceneObject* tile = BuildTileBase(shared, row, std::string(cardSetId), cardSetId);
  if (CardSetInfo(cardSetId).isDemoCardset) AddFullVersionBadge(kit, tile);
  auto* item = tile->GetComponent<MainMenuItem>();
  SceneObject* starsRow = kit.Child(tile, "Stars", {0, L::STARS_Y});
  // Star1 to Star3 are placeholders, with no texture, a size of 1 x 1 and the same position; the
  // two star textures go to LittleStars below.
  for (int k = 0; k < 3; ++k) kit.Picture(kit.Child(starsRow, "Star" + std::to_string(k + 1), {0, 0}), nullptr, {1, 1}, 14);
  auto* stars = starsRow->AddComponent<LittleStars>();
  stars->mainMenuItem = item;
  stars->imageStarEmpty = shared.starEmpty;
  stars->imageStarFilled = shared.starFilled;
  return tile;
}

// "Birds" gives "Birds/Images/icon". MainMenuPictures builds its list with this function too, so
// the pictures decoded ahead are the ones the tiles load.
std::string MenuTileIconPath(std::string_view cardSetId) { return std::string(cardSetId) + "/Images/icon"; }

}  // namespace app
