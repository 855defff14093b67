#pragma once
// Start-up of the main menu, on the menu camera object (with the engine camera and its
// MyDraggableCamera): releases the previous scene's resources, lets the display sleep as the
// system says, restores the camera's x from "CameraPosX" and pulls it into the row's bounds one
// frame later. After a change of the screen size it keeps the view's left edge on the same place
// of the row, so the tile the child saw first stays whole, and pulls the view into the row
// again. Handles the back key while no dialog is open over the menu: a single press shows
// hintMessageSun BACK_WINDOW_SECS later for HINT_SECS, and a second press within
// BACK_WINDOW_SECS, or while the hint shows, quits the app. With the settings locked
// (AppSettings::LongTapToChangeLanguage) leaving takes the grown-up's gesture that opens them
// instead, a hold: a press shows the hint at once and only a key held QUIT_HOLD_SECS quits. Also
// the about and language buttons' handlers.
#include <optional>

#include "app/localization/LanguageButtonInit.h"
#include "engine/Component.h"
#include "engine/FramePhases.h"
#include "engine/Lifetime.h"
#include "engine/Sequence.h"
#include "engine/math/Vector2.h"

namespace app {

class MyButton;
class MyDraggableCamera;

class MainScreenInit : public engine::Component, public engine::BackKeyReceiver {
 public:
  static constexpr float BACK_WINDOW_SECS = 0.5f;
  static constexpr float HINT_SECS = 1.8f;
  static constexpr float QUIT_HOLD_SECS = LanguageButtonInit::LONG_TAP_SECS;  // as the locked flag

  engine::Handle<MyButton> hintMessageSun;  // "press back again to leave"; may be absent
  MyDraggableCamera* cam = nullptr;          // found on this object before the first frame
  float startTime = -1;                      // real time of an unanswered back press; -1: none

  // Bound to the about button's long click and the language button's click.
  void OnButtonAboutLongClick();
  void OnButtonLanguageClick();

  void OnBackKey() override;

  std::string_view TypeName() const override { return "MainScreenInit"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Sequence KeepLeftEdgeAfterResize(float leftEdgeInRow);
  engine::Sequence QuitWhenTheKeyIsHeld();
  static void Quit();
  std::optional<float> LeftEdgeInRow() const;  // x of the view's left edge in the row's space
  engine::Vector2 _screenSize;                 // at the last look
  std::optional<float> _leftEdgeInRow;         // at the last frame of that size
  bool _constrainPending = false;              // the view is kept to the row from the first frame
  bool _holding = false;                       // a back key held to leave is under way
};

}  // namespace app
