/*
 * Start puts the menu's view back and records the screen size; LateUpdate then looks each frame
 * for a resize or a back press left unanswered, and coroutines do the work that spans frames.
 * LateUpdate and the back key share startTime, while _leftEdgeInRow carries the view's place from
 * the last steady frame into the resize. The button handlers store the camera's x before they
 * change the level, for a later Start to read.
 */
#include "app/navigation/MainScreenInit.h"

#include <utility>

#include "app/content/MyUtils.h"
#include "app/navigation/Levels.h"
#include "app/navigation/MenuCamera.h"
#include "app/settings/AppSettings.h"
#include "app/settings/Params.h"
#include "app/study/MyDraggableCamera.h"
#include "app/ui/DialogToolkitCollider.h"
#include "app/ui/MyButton.h"
#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ResourceStore.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace app {

void MainScreenInit::Start() {
  engine::Log::Info("* MainScreenInit.Start()");
  GetEngine().Resources().UnloadUnusedAssets();
  engine::Screen::SetSleepTimeout(engine::Screen::SYSTEM_SETTING);
  engine::Log::Info("* Screen.sleepTimeout = SleepTimeout.SystemSetting");
  cam = GetComponent<MyDraggableCamera>();
  const float x = Params::Get<float>("CameraPosX");
  // Zero counts as nothing stored: the camera then stays where the scene put it.
  if (x != 0) {
    engine::Log::Info("* Restore camera position: " + engine::FloatToString(x));
    if (auto* camera = GetComponent<engine::Camera>()) {
      const engine::Vector3 at = camera->GetTransform().Position();
      camera->GetTransform().SetLocalPosition({x, at.y, at.z});
    }
  }
  // The result is dropped; the call is here to fill _screenSize, which LateUpdate compares with.
  MyUtils::IsScreenResolutionChanged(_screenSize);
  _constrainPending = true;
}

// Measured in the row's own space, so the value still names the same spot after the row is moved
// or rescaled. Empty without an engine camera or a row.
std::optional<float> MainScreenInit::LeftEdgeInRow() const {
  const auto* camera = GetComponent<engine::Camera>();
  engine::SceneObject* row = cam ? cam->rootForBounds.Get() : nullptr;
  if (!camera || !row) return std::nullopt;
  return row->GetTransform().InverseTransformPoint(camera->ScreenToWorldPoint({0, 0, 0})).x;
}

engine::Sequence MainScreenInit::KeepLeftEdgeAfterResize(float leftEdgeInRow) {
  co_await engine::NextFrame();  // the row is laid out for the new size
  if (const std::optional<float> now = LeftEdgeInRow()) {
    const engine::Transform& row = cam->rootForBounds->GetTransform();
    // Both points go through the same transform, so the row's position cancels out and its scale
    // stays in: with the edge at 100 before and 60 now, in an unrotated row of world scale 2, the
    // view moves by 80.
    const float shift = row.TransformPoint({leftEdgeInRow, 0, 0}).x - row.TransformPoint({*now, 0, 0}).x;
    engine::Transform& view = Owner().GetTransform();
    view.SetPosition(view.Position() + engine::Vector3{shift, 0, 0});
  }
  if (cam) cam->ConstrainToBounds(true);
}

void MainScreenInit::LateUpdate() {
  // In the first frame's LateUpdate the row has its layout (the grid's Update), and the first
  // frame drawn shows the row where it stays.
  if (std::exchange(_constrainPending, false)) {
    engine::Log::Info("* MainScreenInit.ConstrainToBounds()");
    if (cam) cam->ConstrainToBounds(true);
  }
  if (MyUtils::IsScreenResolutionChanged(_screenSize)) {
    // On the frame of the change _leftEdgeInRow still holds the edge from the old size, as only
    // the other branch measures. The sequence takes it by value, so later measurements don't
    // disturb it.
    if (_leftEdgeInRow) StartSequence(KeepLeftEdgeAfterResize(*_leftEdgeInRow));
  } else {
    _leftEdgeInRow = LeftEdgeInRow();
  }
  if (startTime > 0 && MyUtils::IsTimeoutReached(startTime, BACK_WINDOW_SECS)) {
    // Cleared so that one press brings up the hint once; from here a second press quits only while
    // the hint is visible.
    startTime = -1;
    if (hintMessageSun) hintMessageSun->ShowButtonTimeout(HINT_SECS);
  }
}

void MainScreenInit::OnBackKey() {
  if (!DialogToolkitCollider::IsToolkitEnabled()) return;
  engine::Log::Info("* Key down: Escape (27)");
  if (AppSettings::LongTapToChangeLanguage()) {
    if (!_holding) StartSequence(QuitWhenTheKeyIsHeld());
    return;
  }
  // The hint says "press back again to leave": a press while it shows is that second press.
  const bool hintShowing = hintMessageSun && hintMessageSun->ButtonVisible();
  if (startTime > 0 || hintShowing) {
    Quit();
  } else {
    startTime = engine::Time::RealtimeSinceStartup();
  }
}

engine::Sequence MainScreenInit::QuitWhenTheKeyIsHeld() {
  _holding = true;
  // Clears the flag on both ways out, key released or quit, so that a later press can start a new
  // hold.
  engine::ScopeGuard done([this] { _holding = false; });
  const float pressed = engine::Time::RealtimeSinceStartup();
  // The hint ("hold back to leave") shows while the key is held and a while after.
  while (engine::Input::Current().GetKey(engine::KeyCode::Escape)) {
    if (hintMessageSun) hintMessageSun->ShowButtonTimeout(HINT_SECS);
    if (engine::Time::RealtimeSinceStartup() - pressed >= QUIT_HOLD_SECS) {
      Quit();
      co_return;
    }
    co_await engine::NextFrame();
  }
}

void MainScreenInit::Quit() {
  engine::Log::Info("* Application.Quit()");
  engine::Device::Quit();
}

void MainScreenInit::OnButtonAboutLongClick() {
  StoreCameraPosX(cam);
  Levels::SelectLevel(Levels::About);
}

void MainScreenInit::OnButtonLanguageClick() {
  StoreCameraPosX(cam);
  Levels::SelectLevel(Levels::Settings);
}

const engine::MessageTable* MainScreenInit::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&MainScreenInit::OnButtonAboutLongClick>("OnButtonAboutLongClick"),
      engine::Handler<&MainScreenInit::OnButtonLanguageClick>("OnButtonLanguageClick"),
  };
  // Static, so the returned pointer stays valid after the call.
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

}  // namespace app
