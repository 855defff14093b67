#include "app/scenes/MainMenuScene.h"

#include <iterator>
#include <string>

#include "app/ads/AdControl.h"
#include "app/gate/RateNowSign.h"
#include "app/localization/LanguageButtonInit.h"
#include "app/localization/MyLang.h"
#include "app/navigation/MainScreenInit.h"
#include "app/navigation/MainScreenMain.h"
#include "app/navigation/MenuRowFit.h"
#include "app/scenes/DialogLayer.h"
#include "app/navigation/MenuPictureCache.h"
#include "app/scenes/MenuSceneKit.h"
#include "app/scenes/MenuTileTemplate.h"
#include "app/scenes/MuteWarningTemplate.h"
#include "app/scenes/ProcessServices.h"
#include "app/settings/AppSettings.h"
#include "app/study/MyDragCamera.h"
#include "app/study/MyDraggableCamera.h"
#include "app/ui/MyButton.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/ResourceStore.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioListener.h"
#include "toolkit/Grid.h"
#include "toolkit/Label.h"
#include "toolkit/UiRoot.h"

namespace app {

namespace {

using engine::SceneObject;
using engine::Vector2;
using Side = toolkit::Anchor::Side;

struct MenuLayout {
  static constexpr int TILE_LAYER = 8;
  static constexpr int HUD_LAYER = 9;
  static constexpr const char* CARD_SETS[] = {"AnimalsHome", "AnimalsForest", "AnimalsWorld",
                                              "Birds",       "Insects",       "Underwater"};
  static constexpr float ROW_Y = -10;
  static constexpr float ROW_MARGIN = 50;  // between the screen's edge and the first or last tile
  static constexpr float TITLE_Y = -95;  // from the top
  static constexpr float TITLE_FONT = 104;
  // The title keeps clear of the language button on the narrowest screen.
  static constexpr float TITLE_WIDTH = MenuLook::DESIGN_MIN_WIDTH - 2 * 260;
  static constexpr float HINT_Y = 78;  // from the bottom
  static constexpr float HINT_FONT = 60;
  static constexpr Vector2 HINT_BAND{1100, 100};
  static constexpr Vector2 HINT_TEXT{1040, 100};
  static constexpr Vector2 LANGUAGE_OFFSET{-125, -100};
  static constexpr Vector2 LANGUAGE_SIZE{180, 130};  // the tap area: above 10 % of the height
  static constexpr Vector2 FLAG_SIZE{132, 88};
  static constexpr Vector2 ABOUT_OFFSET{80, -80};
  static constexpr float ABOUT_SIZE = 115;  // clear of the title on a portrait screen
  static constexpr float ABOUT_HOLD_SECS = 1.2f;  // a long press opens the about screen; its links are gated
  static constexpr Vector2 RATE_SIGN_OFFSET{120, -40};  // beside the about button
  static constexpr Vector2 RATE_SIGN_SIZE{150, 60};
  static constexpr float BACK_HINT_FONT = 54;
  static constexpr Vector2 BACK_HINT_BAND{1320, 110};
  static constexpr Vector2 BACK_HINT_TEXT{1260, 110};
  static constexpr Vector2 BACK_HINT_BAND_LOCKED{1320, 180};  // two lines
  static constexpr Vector2 BACK_HINT_TEXT_LOCKED{1260, 180};
  static constexpr Vector2 FLAG_HINT_OFFSET{-345, -235};  // below the flag, clear of the screen's edge
  static constexpr float FLAG_HINT_FONT = 44;
  static constexpr Vector2 FLAG_HINT_BAND{660, 84};
  static constexpr Vector2 FLAG_HINT_TEXT{620, 84};
  static constexpr engine::Color BACK_HINT_COLOR{0.20f, 0.12f, 0.05f, 0.88f};  // over the tiles
};

using L = MenuLayout;

// The about button of the grown-ups: a long press opens the about screen, a tap shows how; the
// sign that invites to rate the app sits beside it on its days.
void AddAboutButton(MenuUiKit& kit, SceneObject* hud, SceneObject* menuCameraObject) {
  SceneObject* about = kit.Anchored(hud, "buttonAbout", Side::TopLeft, L::ABOUT_OFFSET);
  kit.Sprite(about, "button_question", {L::ABOUT_SIZE, L::ABOUT_SIZE});
  MyButton* button = kit.Button(about, {L::ABOUT_SIZE, L::ABOUT_SIZE}, menuCameraObject, "");
  button->longClickSecs = L::ABOUT_HOLD_SECS;
  button->functionNameLongClick = "OnButtonAboutLongClick";

  SceneObject* hint = kit.Anchored(hud, "hintMessageLongClick", Side::Center, {0, 0});
  kit.Text(hint, L::BACK_HINT_FONT, "HINT_LONG_PRESS", 40);
  kit.Band(kit.Child(hint, "Band", {0, 0}), L::BACK_HINT_BAND, L::BACK_HINT_COLOR, 35);
  auto* hintButton = hint->AddComponent<MyButton>();
  hintButton->buttonAlfa = 1;
  hint->SetActive(false);
  button->longClickHint = hintButton;

  SceneObject* sign = kit.Child(about, "rateNowSign", L::RATE_SIGN_OFFSET);
  kit.Sprite(sign, "badge_new", L::RATE_SIGN_SIZE, false, 14);
  menuCameraObject->AddComponent<RateNowSign>()->rateNowSignImage = sign;
}

// The promotion tiles of the sibling products at the end of the row, and the band that keeps the
// row's margin after the last tile (a drag begun there moves the row too).
void AddCrossPromotion(SceneObject* row, SceneObject* tiles, const MenuTileShared& shared) {
  constexpr float LAST_TILE_X = MenuTileLook::CELL_WIDTH * (std::size(L::CARD_SETS) - 1);
  constexpr Vector2 FILLER_SIZE{MenuTileLook::SIZE.x + 2 * L::ROW_MARGIN, MenuTileLook::SIZE.y};
  SceneObject* filler = shared.kit.Child(tiles, "FilmFillerRight", {LAST_TILE_X, 0});
  shared.kit.Band(filler, FILLER_SIZE, engine::Color{1, 1, 1, 0}, 0);
  filler->AddComponent<engine::BoxCollider>()->size = {FILLER_SIZE.x, FILLER_SIZE.y, 0};
  filler->AddComponent<MyDragCamera>()->draggableCamera = shared.menuCamera;

  auto* ads = row->AddComponent<AdControl>();
  ads->FilmFillerRight = filler;
  ads->labelHint = shared.labelHint;
  ads->adShowMode = AdControl::AdShowMode::AdFilmSingleApp;
  // The template outlives this recipe: it builds with a kit of its own.
  ads->adCardTemplate = [hint = engine::Handle<toolkit::Label>(shared.labelHint),
                         camera = engine::Handle<MyDraggableCamera>(shared.menuCamera),
                         clip = shared.pressClip](SceneObject* parent, const std::string& name) {
    MenuUiKit kit(L::TILE_LAYER, nullptr);
    const MenuTileShared adShared{kit, hint.Get(), camera.Get(), clip, nullptr, nullptr};
    return BuildMenuAdTile(adShared, parent, name);
  };
}

}  // namespace

void BuildMainMenuScene(engine::Scene& scene) {
  scene.CreateObject("MainScreenMain")->AddComponent<MainScreenMain>();
  AddProcessServices(scene);
  AddScreenLog(scene, "MainMenu");
  AddDialogLayer(scene);  // its gate guards the store page of a house advertisement that is tapped
  // Before anything else loads the atlas, so that the stars come from its one decode.
  MenuPictureCache& pictures = MenuPictureCache::ForThisRun();
  if (pictures.stars.empty()) pictures.stars = AtlasSpriteTextures({"star_empty", "star_filled"});

  SceneObject* root = scene.CreateObject("UI Root");
  auto* uiRoot = root->AddComponent<toolkit::UiRoot>();
  uiRoot->manualHeight = MenuLook::DESIGN_HEIGHT;
  uiRoot->minimumWidth = MenuLook::DESIGN_MIN_WIDTH;

  // The menu camera moves over the row of tiles; the HUD camera draws what stays in place.
  SceneObject* menuCameraObject = root->CreateChild("MenuCamera");
  menuCameraObject->SetTag("MainCamera");
  AddUiCamera(menuCameraObject, L::TILE_LAYER, 0, engine::Camera::ClearFlags::SolidColor);
  menuCameraObject->AddComponent<engine::AudioListener>();
  SceneObject* hudCameraObject = root->CreateChild("HudCamera");
  engine::Camera* hudCamera = AddUiCamera(hudCameraObject, L::HUD_LAYER, 1, engine::Camera::ClearFlags::Nothing);

  SceneObject* hud = root->CreateChild("Hud");
  hud->SetLayer(L::HUD_LAYER);
  MenuUiKit hudKit(L::HUD_LAYER, hudCamera);

  toolkit::Label* title = hudKit.Text(hudKit.Anchored(hud, "Title", Side::Top, {0, L::TITLE_Y}), L::TITLE_FONT);
  title->SetText("Tavimo");
  title->SetFitSize({L::TITLE_WIDTH, 0});

  SceneObject* hintObject = hudKit.Anchored(hud, "labelHint", Side::Bottom, {0, L::HINT_Y});
  toolkit::Label* labelHint = hudKit.Text(hintObject, L::HINT_FONT, "SELECT_ALBUM");
  labelHint->SetFitSize(L::HINT_TEXT);
  hudKit.Band(hudKit.Child(hintObject, "Band", {0, 0}), L::HINT_BAND, MenuLook::BAND);

  SceneObject* language = hudKit.Anchored(hud, "buttonLanguage", Side::TopRight, L::LANGUAGE_OFFSET);
  hudKit.Sprite(language, "tile_frame", L::LANGUAGE_SIZE, true, 10);
  const std::string flag = "Sprites/Flags/" + MyLang::CurrentLanguageStr();
  hudKit.Picture(hudKit.Child(language, "Flag", {0, 0}), engine::Engine::Current().Resources().LoadTexture(flag),
                 L::FLAG_SIZE, 12);
  MyButton* languageButton = hudKit.Button(language, L::LANGUAGE_SIZE, menuCameraObject, "");
  language->AddComponent<LanguageButtonInit>()->buttonLanguage = languageButton;
  // Shown when the settings are locked and the flag is only tapped.
  SceneObject* flagHint = hudKit.Anchored(hud, "hintHoldFlag", Side::TopRight, L::FLAG_HINT_OFFSET);
  hudKit.Text(flagHint, L::FLAG_HINT_FONT, "HINT_HOLD_FLAG", 40)->SetFitSize(L::FLAG_HINT_TEXT);
  hudKit.Band(hudKit.Child(flagHint, "Band", {0, 0}), L::FLAG_HINT_BAND, L::BACK_HINT_COLOR, 35);
  auto* flagHintButton = flagHint->AddComponent<MyButton>();
  flagHintButton->buttonAlfa = 1;
  languageButton->longClickHint = flagHintButton;
  flagHint->SetActive(false);

  AddAboutButton(hudKit, hud, menuCameraObject);
  AddMuteWarning(scene);

  // With the settings locked, leaving takes a held back key too, and the hint also tells a
  // grown-up how to reach the settings.
  const bool settingsLocked = AppSettings::LongTapToChangeLanguage();
  SceneObject* backHint = hudKit.Anchored(hud, "hintMessageSun", Side::Center, {0, 0});
  hudKit.Text(backHint, L::BACK_HINT_FONT,
              settingsLocked ? "HINT_HOLD_BACK_TO_EXIT_HOLD_FLAG" : "HINT_BACK_AGAIN_TO_EXIT", 40)
      ->SetFitSize(settingsLocked ? L::BACK_HINT_TEXT_LOCKED : L::BACK_HINT_TEXT);
  hudKit.Band(hudKit.Child(backHint, "Band", {0, 0}), settingsLocked ? L::BACK_HINT_BAND_LOCKED : L::BACK_HINT_BAND,
              L::BACK_HINT_COLOR, 35);
  auto* backHintButton = backHint->AddComponent<MyButton>();
  backHintButton->buttonAlfa = 1;
  backHint->SetActive(false);

  // ---- the row of tiles ----
  // The drag camera keeps the view within "Tiles": the grid of tiles and an invisible band that
  // leaves a margin at both ends of the row. The band is touchable too, under the tiles, so that a
  // drag begun between two tiles or beside the row moves the row as well.
  SceneObject* tiles = root->CreateChild("Tiles");
  tiles->SetLayer(L::TILE_LAYER);
  tiles->GetTransform().SetLocalPosition({0, L::ROW_Y, 0});
  tiles->AddComponent<MenuRowFit>()->tileSize = MenuTileLook::SIZE;  // larger on a screen held upright
  SceneObject* row = tiles->CreateChild("Row");
  row->SetLayer(L::TILE_LAYER);
  auto* grid = row->AddComponent<toolkit::Grid>();
  grid->arrangement = toolkit::Grid::Arrangement::Horizontal;
  grid->cellWidth = MenuTileLook::CELL_WIDTH;
  grid->cellHeight = MenuTileLook::SIZE.y;
  constexpr int TILE_COUNT = static_cast<int>(std::size(L::CARD_SETS));
  constexpr float ROW_SPAN = MenuTileLook::CELL_WIDTH * (TILE_COUNT - 1);
  MenuUiKit tileKit(L::TILE_LAYER, nullptr);
  SceneObject* margins = tileKit.Child(tiles, "Margins", {ROW_SPAN / 2, 0});
  constexpr Vector2 MARGINS_SIZE{ROW_SPAN + MenuTileLook::SIZE.x + 2 * L::ROW_MARGIN, MenuTileLook::SIZE.y};
  tileKit.Band(margins, MARGINS_SIZE, engine::Color{1, 1, 1, 0}, 0);
  margins->AddComponent<engine::BoxCollider>()->size = {MARGINS_SIZE.x, MARGINS_SIZE.y, 0};

  auto* dragCamera = menuCameraObject->AddComponent<MyDraggableCamera>();
  dragCamera->rootForBounds = tiles;
  dragCamera->scale = {1, 0};
  margins->AddComponent<MyDragCamera>()->draggableCamera = dragCamera;
  auto* init = menuCameraObject->AddComponent<MainScreenInit>();
  init->hintMessageSun = backHintButton;

  const MenuTileShared shared{tileKit, labelHint, dragCamera, MakeMenuTilePressClip(), pictures.stars[0],
                              pictures.stars[1]};
  for (const char* id : L::CARD_SETS) BuildMenuTile(shared, row, id);
  AddCrossPromotion(row, tiles, shared);
  engine::ResourceStore& resources = engine::Engine::Current().Resources();
  for (const std::string& picture : MainMenuPictures()) pictures.Keep(resources.LoadTexture(picture));
  pictures.Keep(resources.LoadTexture(flag));
}

std::vector<std::string> MainMenuPictures() {
  // The atlas is decoded once: for the widgets' sprites and the star pictures cut out of it.
  std::vector<std::string> pictures{ATLAS_PICTURE};
  for (const char* id : L::CARD_SETS) pictures.push_back(MenuTileIconPath(id));
  return pictures;
}

}  // namespace app
