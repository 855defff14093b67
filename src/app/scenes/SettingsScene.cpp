#include "app/scenes/SettingsScene.h"

#include <iterator>
#include <string>

#include "app/localization/LangCode.h"
#include "app/localization/LanguageSelectorSprite.h"
#include "app/localization/LocalizeText.h"
#include "app/navigation/BackToMenuWhenClicked.h"
#include "app/navigation/Levels.h"
#include "app/navigation/ProcessBackKey.h"
#include "app/scenes/CanvasDialogKit.h"
#include "app/scenes/DialogLayer.h"
#include "app/scenes/ProcessServices.h"
#include "app/scenes/MenuSceneKit.h"
#include "app/scenes/SettingsLockOfferTemplate.h"
#include "app/ui/MyPopupOpener.h"
#include "app/ui/SettingsLockOffer.h"
#include "app/ui/SettingsOnOff.h"
#include "canvas/Canvas.h"
#include "canvas/CanvasImage.h"
#include "canvas/CanvasText.h"
#include "canvas/RectTransform.h"
#include "canvas/Sprite.h"
#include "canvas/Toggle.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/ResourceStore.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioListener.h"
#include "toolkit/Atlas.h"
#include "toolkit/Label.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/UiRoot.h"

namespace app {

namespace {

using engine::SceneObject;
using engine::Vector2;
using Side = toolkit::Anchor::Side;
using Setting = SettingsOnOff::SettingsValues;

struct SettingsLayout {
  static constexpr int HUD_LAYER = 9;
  static constexpr float EDGE = 95;
  static constexpr float BACK_SIZE = 130;
  static constexpr float TITLE_FONT = 96;
  // The switches, on the canvas (canvas units, as UI units), from the top of the design height
  // down: the column of rows grows with the rows, and the language choice follows below it. The
  // column keeps to the middle of a screen taller than the design height.
  static constexpr float ROWS_TOP = 270;  // centre of the first row below the design top
  static constexpr float ROW_STEP = 118;
  static constexpr Vector2 ROW_SIZE{1240, 106};  // a caption of one line (a longer one shrinks)
  static constexpr Vector2 SWITCH_SIZE{192, 96};  // the atlas art's 2:1
  static constexpr float KNOB_SIZE = 78;
  static constexpr float ROW_FONT = 46;
  static constexpr engine::Color ROW_PANEL{1, 1, 1, 0.8f};
  // The flags, on the HUD (UI units), below the last row.
  static constexpr float LANGUAGE_CAPTION_GAP = 116;  // from the last row's centre
  static constexpr float LANGUAGE_FONT = 56;
  static constexpr float FLAGS_GAP = 130;  // from the caption's centre
  static constexpr float FLAG_STEP = 190;
  static constexpr Vector2 FLAG_SIZE{138, 92};
  static constexpr Vector2 FLAG_MARKER{176, 130};  // also the tap area
  static constexpr engine::Color MARKER{0.96f, 0.55f, 0.12f, 1};
};

using L = SettingsLayout;

float RowCentreBelowTop(size_t row) { return L::ROWS_TOP + L::ROW_STEP * static_cast<float>(row); }
// A distance below the design top as an offset from the screen's middle.
float FromMiddle(float belowTop) { return MenuLook::DESIGN_HEIGHT / 2.0f - belowTop; }

struct SwitchRow {
  const char* name;
  const char* key;
  Setting setting;
};
constexpr SwitchRow SWITCHES[] = {
    {"switchCapitalLetters", "SETTING_CAPITAL_LETTERS", Setting::CapitalLetters},
    {"switchLongTapExamExit", "SETTING_LONG_TAP_EXAM_EXIT", Setting::LongTapExamExit},
    {"switchRandomCardOrder", "SETTING_RANDOM_CARD_ORDER", Setting::RandomCardOrder},
    {"switchLongTapToChangeLanguage", "SETTING_LONG_TAP_SETTINGS", Setting::LongTapToChangeLanguage},
};

constexpr auto Box = &CanvasDialogKit::Box;

canvas::CanvasImage* Image(SceneObject* parent, std::string name, Vector2 centre, Vector2 size,
                           std::shared_ptr<canvas::Sprite> sprite) {
  auto* image = Box(parent, std::move(name), centre, size)->AddComponent<canvas::CanvasImage>();
  image->sprite = std::move(sprite);
  image->raycastTarget = false;  // the row takes the tap
  return image;
}

// One row: a localized caption on a light panel, and a switch at its right end (its knob moves
// right when on). The whole row takes the tap.
canvas::Toggle* AddSwitch(SceneObject* rows, const toolkit::Atlas& atlas, const SwitchRow& row, float centreBelowTop,
               const std::shared_ptr<engine::AudioClip>& sound) {
  SceneObject* o = Box(rows, row.name, {0, FromMiddle(centreBelowTop)}, L::ROW_SIZE);
  canvas::GetOrAddRect(*o).anchorMin = canvas::GetOrAddRect(*o).anchorMax = {0.5f, 0.5f};
  o->AddComponent<canvas::CanvasImage>()->color = L::ROW_PANEL;

  const float captionWidth = L::ROW_SIZE.x - L::SWITCH_SIZE.x - 100;
  auto* caption = Box(o, "Caption", {40 + captionWidth / 2, L::ROW_SIZE.y / 2}, {captionWidth, L::ROW_SIZE.y})
                      ->AddComponent<canvas::CanvasText>();
  caption->fontSize = L::ROW_FONT;
  caption->color = MenuLook::INK;
  caption->horizontalAlign = canvas::CanvasText::HorizontalAlign::Left;
  caption->shrinkToFit = true;
  caption->Owner().AddComponent<LocalizeText>()->key = row.key;

  const Vector2 switchCentre{L::ROW_SIZE.x - 30 - L::SWITCH_SIZE.x / 2, L::ROW_SIZE.y / 2};
  const float knobX = (L::SWITCH_SIZE.x - L::SWITCH_SIZE.y) / 2;
  const Vector2 knobSize{L::KNOB_SIZE, L::KNOB_SIZE};
  Image(o, "Off", switchCentre, L::SWITCH_SIZE, AtlasCanvasSprite(atlas, "toggle_off"));
  Image(o, "KnobOff", switchCentre - Vector2{knobX, 0}, knobSize, AtlasCanvasSprite(atlas, "toggle_knob"));
  canvas::CanvasImage* on = Image(o, "On", switchCentre, L::SWITCH_SIZE, AtlasCanvasSprite(atlas, "toggle_on"));
  canvas::CanvasImage* knobOn = Image(o, "KnobOn", switchCentre + Vector2{knobX, 0}, knobSize, AtlasCanvasSprite(atlas, "toggle_knob"));
  knobOn->SetEnabled(false);

  auto* toggle = o->AddComponent<canvas::Toggle>();
  toggle->checkMark = on;
  const engine::Handle<canvas::CanvasImage> knob(knobOn);
  toggle->onValueChanged.AddListener([knob](bool isOn) {
    if (knob) knob->SetEnabled(isOn);
  });
  auto* binding = o->AddComponent<SettingsOnOff>();
  binding->toggle = toggle;
  binding->settingsValue = row.setting;
  binding->toggleSound = sound;
  return toggle;
}

// The switches; returns the settings lock's.
canvas::Toggle* AddSwitches(engine::Scene& scene, const toolkit::Atlas& atlas) {
  SceneObject* canvasObject = scene.CreateObject("Canvas");
  auto* surface = canvasObject->AddComponent<canvas::Canvas>();
  // The same units as the toolkit's HUD above it; drawn under the dialogs' canvas.
  surface->referenceResolution = {MenuLook::DESIGN_MIN_WIDTH, MenuLook::DESIGN_HEIGHT};
  surface->screenMatch = canvas::Canvas::ScreenMatch::Expand;
  surface->cameraDepth = CanvasDialogKit::CAMERA_DEPTH;
  const auto sound = engine::Engine::Current().Resources().LoadAudio(MenuLook::TOGGLE_SOUND);
  canvas::Toggle* lock = nullptr;
  for (size_t i = 0; i < std::size(SWITCHES); ++i) {
    canvas::Toggle* toggle = AddSwitch(canvasObject, atlas, SWITCHES[i], RowCentreBelowTop(i), sound);
    if (SWITCHES[i].setting == Setting::LongTapToChangeLanguage) lock = toggle;
  }
  return lock;
}

// The first visit of a grown-up is the moment to offer the lock (until it is answered).
void AddLockOffer(engine::Scene& scene, canvas::Toggle* lock) {
  SceneObject* holder = scene.CreateObject("SettingsLockOffer");
  holder->AddComponent<MyPopupOpener>();
  auto* offer = holder->AddComponent<SettingsLockOffer>();
  offer->lockToggle = lock;
  holder->GetComponent<MyPopupOpener>()->popupTemplate = MakeSettingsLockOfferTemplate(offer);
}

void AddLanguageChoice(MenuUiKit& kit, SceneObject* hud) {
  const float captionBelowTop = RowCentreBelowTop(std::size(SWITCHES) - 1) + L::LANGUAGE_CAPTION_GAP;
  kit.Text(kit.Anchored(hud, "labelLanguage", Side::Center, {0, FromMiddle(captionBelowTop)}), L::LANGUAGE_FONT,
           "SETTING_LANGUAGE");
  SceneObject* row = kit.Anchored(hud, "Languages", Side::Center, {0, FromMiddle(captionBelowTop + L::FLAGS_GAP)});
  engine::ResourceStore& resources = engine::Engine::Current().Resources();
  float x = -L::FLAG_STEP * (LANG_CODE_COUNT - 1) / 2;
  for (int i = 0; i < LANG_CODE_COUNT; ++i, x += L::FLAG_STEP) {
    const std::string code(LANG_CODE_NAMES[static_cast<size_t>(i)]);
    // The marker fades by its alpha, which its children would share: the flag is its sibling.
    kit.Picture(kit.Child(row, "Flag" + code, {x, 0}), resources.LoadTexture("Sprites/Flags/" + code), L::FLAG_SIZE, 12);
    SceneObject* flag = kit.Child(row, "language" + code, {x, 0});
    kit.Sprite(flag, "tile_frame", L::FLAG_MARKER, true, 10)->SetColor(L::MARKER);  // the chosen-flag marker
    flag->AddComponent<engine::BoxCollider>()->size = {L::FLAG_MARKER.x, L::FLAG_MARKER.y, 0};
    auto* selector = flag->AddComponent<LanguageSelectorSprite>();
    selector->languageCode = static_cast<LangCode>(i);
    selector->clickSound = kit.ClickSound();
  }
}

}  // namespace

void BuildSettingsScene(engine::Scene& scene) {
  scene.CreateObject("ProcessBackKey")->AddComponent<ProcessBackKey>()->backLevelNo = Levels::MainMenu;
  AddScreenLog(scene, "Settings");
  AddDialogLayer(scene);

  SceneObject* root = scene.CreateObject("UI Root");
  auto* uiRoot = root->AddComponent<toolkit::UiRoot>();
  uiRoot->manualHeight = MenuLook::DESIGN_HEIGHT;
  uiRoot->minimumWidth = MenuLook::DESIGN_MIN_WIDTH;
  SceneObject* cameraObject = root->CreateChild("SettingsCamera");
  cameraObject->SetTag("MainCamera");
  engine::Camera* camera = AddUiCamera(cameraObject, L::HUD_LAYER, 0, engine::Camera::ClearFlags::SolidColor);
  cameraObject->AddComponent<engine::AudioListener>();

  SceneObject* hud = root->CreateChild("Hud");
  hud->SetLayer(L::HUD_LAYER);
  MenuUiKit kit(L::HUD_LAYER, camera);
  kit.Text(kit.Anchored(hud, "Title", Side::Top, {0, -L::EDGE}), L::TITLE_FONT, "SETTINGS");

  SceneObject* back = kit.Anchored(hud, "buttonBack", Side::TopLeft, {L::EDGE, -L::EDGE});
  kit.Sprite(back, "button_back", {L::BACK_SIZE, L::BACK_SIZE});
  kit.Button(back, {L::BACK_SIZE, L::BACK_SIZE}, nullptr, "");
  back->AddComponent<BackToMenuWhenClicked>();

  AddLanguageChoice(kit, hud);
  canvas::Toggle* lock = nullptr;
  if (const auto atlas = toolkit::Atlas::Load("UI")) lock = AddSwitches(scene, *atlas);
  AddLockOffer(scene, lock);
}

}  // namespace app
