/*
 * Compares show with the state last applied and acts on the buttons only when they differ.
 */
#include "app/ui/ShowHideButtons.h"

#include "engine/SceneObject.h"
#include "toolkit/ButtonWidget.h"
#include "toolkit/TweenAlpha.h"

namespace app {

void ShowHideButtons::Update() {
  // _shown starts false, so the default show of true is applied on the first Update.
  if (show == _shown) return;
  _shown = show;
  for (const auto& button : buttonList) {
    if (!button) continue;
    button->Owner().SetActive(show);
    if (button->tweenTarget)
      toolkit::TweenAlpha::Begin(button->tweenTarget.Get(), show ? showDelay : hideDelay, show ? 1.0f : 0.0f);
  }
}

}  // namespace app
