/*
 * Subscribes to the toggle once, in Start, and plays the sound for a change to either state.
 */
#include "app/ui/SetImageHintOnOff.h"

#include "app/content/MyUtils.h"
#include "canvas/Toggle.h"
#include "engine/SceneObject.h"

namespace app {

void SetImageHintOnOff::Start() {
  if (!toggle) toggle = GetComponent<canvas::Toggle>();
  if (!toggle) return;
  // Checked in the callback before the component is touched.
  engine::Handle<SetImageHintOnOff> self(this);
  _subscription = toggle->onValueChanged.Subscribe([self](bool) {
    if (self && self->toggleSound) MyUtils::PlayClip(self->toggleSound, false);
  });
}


}  // namespace app
