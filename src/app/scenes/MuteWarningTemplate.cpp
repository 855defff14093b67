/*
 * Builds the sound warning as one canvas whose root holds the lasting parts: the click sound, the
 * detector, the dialog's controller and the link opener. The dialog hangs below that root as a
 * dimmed cover with a white box, and the controller is given the cover and the do-not-show toggle
 * to work with. Both buttons and the back key call into the controller through a handle; nothing
 * here decides when the warning shows.
 */
#include "app/scenes/MuteWarningTemplate.h"

#include "app/gate/SilentSwitchDetector.h"
#include "app/gate/ParentalGateOpenURL.h"
#include "app/gate/iOS_ShowHideMuteWarningDialog.h"
#include "app/localization/LocalizeText.h"
#include "app/navigation/BackKeyEvent.h"
#include "app/scenes/CanvasDialogKit.h"
#include "app/scenes/MenuSceneKit.h"
#include "app/scenes/ParentalGateTemplate.h"
#include "canvas/Canvas.h"
#include "canvas/CanvasButton.h"
#include "canvas/CanvasImage.h"
#include "canvas/RectTransform.h"
#include "canvas/Toggle.h"
#include "engine/Engine.h"
#include "engine/ResourceStore.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "toolkit/Atlas.h"

namespace app {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using K = CanvasDialogKit;

struct MuteWarningLayout {
  static constexpr Vector2 FIT{1200, 1080};
  // Positions inside the box are centres measured from its lower left corner: the message spans y
  // 285 to 515, the checkbox row 190 to 280 and the buttons 45 to 145. A taller part needs its
  // neighbours moved too.
  static constexpr Vector2 BOX{1100, 560};
  static constexpr float MESSAGE_FONT = 48;
  static constexpr Vector2 MESSAGE{980, 230};
  static constexpr float MESSAGE_Y = 400;
  static constexpr float CHECK_Y = 235;
  static constexpr Vector2 CHECK_ROW{700, 90};
  static constexpr float CHECK_BOX = 64;
  static constexpr float CHECK_FONT = 40;
  static constexpr Color CHECK_FACE{0.92f, 0.90f, 0.86f, 1};
  static constexpr float BUTTONS_Y = 95;
  static constexpr Vector2 BUTTON{420, 100};
  static constexpr float BUTTON_FONT = 40;
};

using L = MuteWarningLayout;

}  // namespace

void AddMuteWarning(engine::Scene& scene) {
  canvas::Canvas* surface = K::AddCanvas(scene, "MuteWarningCanvas", L::FIT);
  SceneObject* root = &surface->Owner();
  auto* sound = root->AddComponent<engine::AudioSource>();
  sound->clip = engine::Engine::Current().Resources().LoadAudio(MenuLook::CLICK_SOUND);
  root->AddComponent<SilentSwitchDetector>();
  // The controller sits on the root, not on the cover it is given below, so hiding the cover
  // leaves it active.
  auto* warning = root->AddComponent<iOS_ShowHideMuteWarningDialog>();
  root->AddComponent<ParentalGateOpenURL>()->parentalGateTemplate = MakeParentalGateTemplate();

  SceneObject* dialog = K::DimmedCover(root, "muteWarning");
  warning->dialogGameObj = dialog;
  SceneObject* box = dialog->CreateChild("Box");
  canvas::GetOrAddRect(*box).sizeDelta = L::BOX;
  box->AddComponent<canvas::CanvasImage>()->color = Color::White();
  K::Text(box, "labelMuteWarning", {L::BOX.x / 2, L::MESSAGE_Y}, L::MESSAGE, L::MESSAGE_FONT, MenuLook::INK,
          canvas::CanvasText::HorizontalAlign::Center)
      ->Owner()
      .AddComponent<LocalizeText>()
      ->key = "MUTE_WARNING";

  // The do-not-show box: the whole row takes the tap.
  SceneObject* row = K::Box(box, "doNotShowCheckbox", {L::BOX.x / 2, L::CHECK_Y}, L::CHECK_ROW);
  // Invisible through its zero alpha, this image gives the row an area of 700 by 90 to hit, wider
  // than the 64-unit box.
  row->AddComponent<canvas::CanvasImage>()->color = Color{1, 1, 1, 0};
  const Vector2 boxCentre{L::CHECK_BOX / 2, L::CHECK_ROW.y / 2};
  K::Box(row, "Face", boxCentre, {L::CHECK_BOX, L::CHECK_BOX})->AddComponent<canvas::CanvasImage>()->color =
      L::CHECK_FACE;
  const auto atlas = toolkit::Atlas::Load("UI");
  // Without the atlas the mark is still made, only with a null sprite.
  canvas::CanvasImage* mark = K::Picture(row, "Check", boxCentre, {L::CHECK_BOX, L::CHECK_BOX},
                                         atlas ? AtlasCanvasSprite(*atlas, "check_mark") : nullptr);
  // The caption fills what the box leaves: it starts at 64 + 30 = 94, is 700 - 94 = 606 wide and
  // so has its centre at 94 + 303 = 397.
  const float captionX = L::CHECK_BOX + 30;
  K::Text(row, "Caption", {captionX + (L::CHECK_ROW.x - captionX) / 2, L::CHECK_ROW.y / 2},
          {L::CHECK_ROW.x - captionX, L::CHECK_ROW.y}, L::CHECK_FONT, MenuLook::INK,
          canvas::CanvasText::HorizontalAlign::Left)
      ->Owner()
      .AddComponent<LocalizeText>()
      ->key = "DO_NOT_SHOW_AGAIN";
  auto* toggle = row->AddComponent<canvas::Toggle>();
  toggle->checkMark = mark;
  warning->doNotShowCheckbox = toggle;

  // The listeners keep this handle instead of the raw pointer, so a press that arrives after the
  // controller is gone does nothing.
  const engine::Handle<iOS_ShowHideMuteWarningDialog> handle(warning);
  K::Button(box, "buttonMoreInfo", "MORE_INFO", {L::BOX.x / 2 - 250, L::BUTTONS_Y}, L::BUTTON, L::BUTTON_FONT, sound,
            [handle] {
              if (handle) handle->OnMoreInfoButtonPressed();
            });
  K::Button(box, "buttonWarningClose", "CLOSE", {L::BOX.x / 2 + 250, L::BUTTONS_Y}, L::BUTTON, L::BUTTON_FONT,
            sound, [handle] {
              if (handle) handle->OnCloseButtonPressed();
            })
      ->startsFocus = true;
  // Escape (the back key) closes it as its Close button does, and leaves the screen beneath alone.
  dialog->AddComponent<BackKeyEvent>()->backKeyEvent.AddListener([handle] {
    if (handle) handle->OnCloseButtonPressed();
  });
}

}  // namespace app
