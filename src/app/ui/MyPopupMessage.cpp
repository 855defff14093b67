/*
 * Copies the dialog's message into the text once, at start; a message changed after that is not
 * picked up.
 */
#include "app/ui/MyPopupMessage.h"

#include "app/ui/MyPopup.h"
#include "canvas/CanvasText.h"
#include "engine/SceneObject.h"

namespace app {

void MyPopupMessage::Start() {
  auto* text = GetComponent<canvas::CanvasText>();
  if (text && myPopup) text->SetText(myPopup->message);
}

}  // namespace app
