/*
 * Open stores the text and callback, counts the dialog in at the collider and puts a fading
 * background behind it. The Close variants meet in one method that starts the closing animation,
 * fades the background out and counts the dialog out at once. The Closing sequence then waits,
 * calls the callback and destroys both objects. _counted and _closing keep each step from
 * happening twice, and OnDestroy cleans up after a dialog that never closed.
 */
#include "app/ui/MyPopup.h"

#include <algorithm>
#include <utility>

#include "app/content/MyUtils.h"
#include "app/navigation/MainCanvas.h"
#include "app/ui/DialogToolkitCollider.h"
#include "canvas/Canvas.h"
#include "canvas/CanvasImage.h"
#include "canvas/OpenCloseTween.h"
#include "canvas/RectTransform.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"

namespace app {

void MyPopup::Open(std::string text, OnDialogClosed onClosed) {
  message = std::move(text);
  onDialogClosed = std::move(onClosed);
  AddBackground();
  Invoke("PlaySound", 0);
}

void MyPopup::AddBackground() {
  // A second Open must not count the same dialog again, since closing counts it out once.
  if (!_counted) {
    DialogToolkitCollider::EnaDisable(true);
    _counted = true;
  }
  if (!canvas) canvas = MainCanvas::GetCanvas();
  canvas::Canvas* target = canvas.Get();
  // Without a canvas the dialog stays counted but gets no background; an existing background is
  // reused.
  if (!target || m_background) return;
  engine::SceneObject* background = GetEngine().CreateObject(BACKGROUND_NAME, &target->Owner());
  background->SetLayer(target->Owner().Layer());
  canvas::RectTransform& rect = canvas::GetOrAddRect(*background);
  rect.StretchToParent();
  background->GetTransform().SetLocalScale({1, 1, 1});
  auto* image = background->AddComponent<canvas::CanvasImage>();
  // Starts transparent; the fade raises it to the alpha of backgroundColor.
  image->color = backgroundColor.WithAlpha(0);
  // Directly behind the dialog: in its place of the canvas's children, the dialog after it.
  if (Owner().Parent() == &target->Owner()) background->SetSiblingIndex(Owner().SiblingIndex());
  m_background = background;
  _backgroundFade = StartSequence(FadeBackground(backgroundColor.a, BACKGROUND_FADE_IN_SECS));
}

engine::Sequence MyPopup::FadeBackground(float toAlpha, float secs) {
  // Looked up afresh for each use, because the background can be destroyed while the sequence
  // waits for a frame.
  auto image = [this]() -> canvas::CanvasImage* {
    return m_background ? m_background->GetComponent<canvas::CanvasImage>() : nullptr;
  };
  if (!image()) co_return;
  // Fading starts from the present alpha, so closing during the fade-in causes no jump: from 0.3
  // to 0, half the time gives 0.15.
  const float fromAlpha = image()->color.a;
  for (float t = 0; t < secs;) {
    co_await engine::NextFrame();
    t += engine::Time::DeltaTime();
    if (canvas::CanvasImage* i = image()) i->color.a = fromAlpha + (toAlpha - fromAlpha) * std::min(t / secs, 1.0f);
  }
}

void MyPopup::Close() { Close(onDialogClosed); }

void MyPopup::CloseSilent() {
  // Silences only the closing sound; the callback still runs.
  closeSilent = true;
  Close();
}

void MyPopup::Close(OnDialogClosed onClosed) {
  // A second close would run the callback and the destruction again.
  if (_closing) return;
  _closing = true;
  PlayClosingAnimation();
  if (!closeSilent && closeSound) MyUtils::PlaySound(closeSound);
  // Two running fades would both write the image's alpha.
  StopSequence(_backgroundFade);
  _backgroundFade = StartSequence(FadeBackground(0, BACKGROUND_FADE_OUT_SECS));
  if (_counted) {
    DialogToolkitCollider::EnaDisable(false);
    _counted = false;
  }
  StartSequence(Closing(std::move(onClosed)));
}

void MyPopup::PlayClosingAnimation() {
  if (auto* tween = GetComponent<canvas::OpenCloseTween>()) {
    // Sets the open state first, so that Toggle goes to closed whatever state was recorded.
    tween->ForceState(true);
    tween->Toggle();
  } else if (auto* animation = GetComponent<engine::Animation>(); animation && animation->GetState("Close")) {
    animation->Play("Close");
  } else {
    engine::Log::Error("* Dialog Close: animation not defined!");
  }
}

engine::Sequence MyPopup::Closing(OnDialogClosed onClosed) {
  co_await engine::Seconds(CLOSE_SECS);
  // The callback comes before the destruction so that it can still use the dialog it receives.
  if (onClosed) onClosed(*this);
  if (m_background) engine::Destroy(m_background.Get());
  engine::Destroy(&Owner());
}

void MyPopup::PlaySound() {
  if (openSound) MyUtils::PlaySound(openSound);
}

void MyPopup::OnDestroy() {
  // The background is a child of the canvas and does not go with the dialog by itself.
  if (m_background) engine::Destroy(m_background.Get());
  // Destroyed without closing: the screens beneath must not stay blocked (unless the collider
  // went first, with its count).
  if (_counted && DialogToolkitCollider::Instance()) DialogToolkitCollider::EnaDisable(false);
  _counted = false;
}

const engine::MessageTable* MyPopup::Messages() const {
  // The cast picks the Close without arguments from the two overloads.
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&MyPopup::PlaySound>("PlaySound"),
      engine::Handler<static_cast<void (MyPopup::*)()>(&MyPopup::Close)>("Close"),
      engine::Handler<&MyPopup::CloseSilent>("CloseSilent"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

}  // namespace app
