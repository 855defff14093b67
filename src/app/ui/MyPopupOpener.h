#pragma once
// Opens a dialog (a MyPopup) made from an object template on the main canvas.
//
//   auto* opener = holder->AddComponent<MyPopupOpener>();
//   opener->popupTemplate = MakeMyDialogTemplate();
//   opener->OpenPopup();                                   // no text, no callback
//   opener->OpenPopup("text", [](MyPopup& closed) { });    // called 0.5 s after it closes
//
// Create() is the same making step for openers that configure the dialog before opening it
// (the parental gate's openers set the gate's receiver first).
#include <string>

#include "app/ui/MyPopup.h"
#include "engine/Component.h"
#include "engine/Scene.h"

namespace canvas {
class Canvas;
}

namespace app {

class MyPopupOpener : public engine::Component {
 public:
  engine::ObjectTemplate popupTemplate;

  void OpenPopup();
  // Null (and an error line) without a template, a main canvas or a MyPopup on the template's root.
  virtual MyPopup* OpenPopup(std::string message, MyPopup::OnDialogClosed onDialogClosed);

  // Makes the dialog under `canvas` (none: the main canvas), active and at zero scale so that its
  // opening animation grows it, with `canvas` as its popup's canvas. Not opened yet.
  static MyPopup* Create(const engine::ObjectTemplate& popupTemplate, canvas::Canvas* canvas);

  std::string_view TypeName() const override { return "MyPopupOpener"; }
  const engine::MessageTable* Messages() const override;
};

}  // namespace app
