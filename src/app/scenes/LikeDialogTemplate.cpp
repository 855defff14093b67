/*
 * Describes the dialog that asks whether the user likes the app, as a template whose builder puts
 * the popup, the answer handler, the tween and the sound on one root object. Both buttons go
 * through one shared callback, which reports the answer and then closes the popup. The back key
 * closes it without reporting an answer.
 */
#include "app/scenes/LikeDialogTemplate.h"

#include "app/ads/AppInfo.h"
#include "app/gate/DoYouLikeThisAppDialog.h"
#include "app/localization/MyLang.h"
#include "app/navigation/BackKeyEvent.h"
#include "app/scenes/CanvasDialogKit.h"
#include "app/scenes/MenuSceneKit.h"
#include "app/ui/MyPopup.h"
#include "app/ui/TweenOnShowDelay.h"
#include "canvas/Canvas.h"
#include "canvas/CanvasImage.h"
#include "canvas/OpenCloseTween.h"
#include "canvas/RectTransform.h"
#include "engine/Engine.h"
#include "engine/ResourceStore.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/audio/AudioSource.h"

namespace app {

namespace {

using engine::SceneObject;
using engine::Vector2;
using K = CanvasDialogKit;

struct LikeDialogLayout {
  static constexpr Vector2 SIZE{1000, 460};
  static constexpr Vector2 QUESTION{920, 200};
  static constexpr float QUESTION_FONT = 56;
  static constexpr Vector2 BUTTON{320, 110};
  static constexpr float BUTTON_FONT = 44;
  static constexpr float BUTTONS_Y = 110;
  // The buttons' middles fall at x 300 and 700; at 320 wide they leave a gap of 80 between them.
  static constexpr float BUTTON_X = 200;  // from the middle
};

using L = LikeDialogLayout;

void BuildLikeDialog(SceneObject& root) {
  root.SetLayer(canvas::Canvas::LAYER);
  canvas::GetOrAddRect(root).sizeDelta = L::SIZE;
  root.AddComponent<canvas::CanvasImage>()->color = engine::Color::White();
  auto* popup = root.AddComponent<MyPopup>();
  auto* answers = root.AddComponent<DoYouLikeThisAppDialog>();
  auto* grow = root.AddComponent<canvas::OpenCloseTween>();
  grow->introSecs = 0.3f;
  grow->exitSecs = 0.2f;
  auto* entry = root.AddComponent<TweenOnShowDelay>();
  entry->entryTween = grow;
  entry->zeroScaleOnShow = true;
  auto* sound = root.AddComponent<engine::AudioSource>();
  sound->clip = engine::Engine::Current().Resources().LoadAudio(MenuLook::CLICK_SOUND);

  K::Text(&root, "labelQuestion", {L::SIZE.x / 2, L::SIZE.y - 140}, L::QUESTION, L::QUESTION_FONT, MenuLook::INK,
          canvas::CanvasText::HorizontalAlign::Center)
      ->SetText(engine::Format(MyLang::Get("LIKE_QUESTION"), {MyLang::Get("APPNAME:" + AppInfo::AppNameExt())}));

  // Handles instead of raw pointers, so the callbacks can test that the popup and the answer
  // handler still exist when they run.
  const engine::Handle<MyPopup> popupHandle(popup);
  const engine::Handle<DoYouLikeThisAppDialog> answersHandle(answers);
  const auto answer = [popupHandle, answersHandle](bool yes) {
    // A tap that arrives while the popup is already closing is dropped, so a quick second tap
    // cannot report another answer during the exit tween.
    if (!popupHandle || popupHandle->IsClosing()) return;
    if (answersHandle) yes ? answersHandle->YesPressed() : answersHandle->NoPressed();
    popupHandle->Close();
  };
  K::Button(&root, "buttonYes", "YES", {L::SIZE.x / 2 - L::BUTTON_X, L::BUTTONS_Y}, L::BUTTON, L::BUTTON_FONT, sound,
            [answer] { answer(true); });
  K::Button(&root, "buttonNo", "NO", {L::SIZE.x / 2 + L::BUTTON_X, L::BUTTONS_Y}, L::BUTTON, L::BUTTON_FONT, sound,
            [answer] { answer(false); });
  root.AddComponent<BackKeyEvent>()->backKeyEvent.AddListener([popupHandle] {
    if (popupHandle && !popupHandle->IsClosing()) popupHandle->Close();
  });
}

}  // namespace

// Passes on the builder itself, so the question's text and the app's name are looked up when
// BuildLikeDialog runs.
engine::ObjectTemplate MakeLikeDialogTemplate() { return engine::ObjectTemplate("likeDialog", BuildLikeDialog); }

}  // namespace app
