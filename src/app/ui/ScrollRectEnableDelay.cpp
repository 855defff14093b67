/*
 * Start gives Invoke a method name and a delay; the message table pairs that same name with
 * EnableScrollView, so the two strings must stay equal.
 */
#include "app/ui/ScrollRectEnableDelay.h"

#include "canvas/ScrollView.h"
#include "engine/SceneObject.h"

namespace app {

const engine::MessageTable* ScrollRectEnableDelay::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&ScrollRectEnableDelay::EnableScrollView>("EnableScrollView"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

void ScrollRectEnableDelay::Start() { Invoke("EnableScrollView", delay); }

void ScrollRectEnableDelay::EnableScrollView() {
  // Without a scroll view on the object nothing happens.
  if (auto* scrollView = GetComponent<canvas::ScrollView>()) scrollView->SetEnabled(true);
}

}  // namespace app
