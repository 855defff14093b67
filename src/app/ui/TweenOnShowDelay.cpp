/*
 * Puts the tween's target into its starting look at once, then waits and toggles the tween, all in
 * one sequence started on each enabling.
 */
#include "app/ui/TweenOnShowDelay.h"

#include "canvas/Graphic.h"
#include "canvas/RectTransform.h"
#include "engine/SceneObject.h"

namespace app {

void TweenOnShowDelay::OnEnable() { StartSequence(Entry()); }

engine::Sequence TweenOnShowDelay::Entry() {
  canvas::OpenCloseTween* tween = entryTween.Get();
  canvas::RectTransform* target = tween ? tween->Target() : nullptr;
  if (!target || !target->Owner().ActiveSelf()) co_return;
  // A handle, not a raw pointer, because it is used again after the waits.
  const engine::Handle<canvas::Graphic> graphic(target->GetComponent<canvas::Graphic>());
  if (hideObjOnShow && graphic) graphic->SetAlpha(0);
  if (zeroScaleOnShow) target->GetTransform().SetLocalScale({0, 0, 0});
  if (setStartPositionOnShow) target->anchoredPosition = startPozition;
  co_await engine::Seconds(delay);
  // Asked through the handle again, since the tween may have been destroyed during the wait.
  if (entryTween) entryTween->Toggle();
  if (!showObjOnTween) co_return;
  co_await engine::NextFrame();
  if (graphic) graphic->SetAlpha(1);
}

}  // namespace app
