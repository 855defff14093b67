#pragma once
// Opens a popup once a grown-up has passed the parental gate (a dialog that leads out of the
// app, such as the about dialog's links), optionally closing another popup as it opens. Bound
// to a button: OpenParentalGate(). It acts only on the outcome of a gate it opened itself.
#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Scene.h"

namespace canvas {
class Canvas;
}

namespace app {

class MyPopup;

class ParentalGateOpenPopUp : public engine::Component {
 public:
  engine::ObjectTemplate popupParentalGate;
  engine::ObjectTemplate popupTemplate;   // opened after acceptance
  engine::Handle<MyPopup> popupToClose;   // optional: closed when the new one opens
  float openPopupDelay = 0.5f;            // seconds between acceptance and opening
  engine::Handle<canvas::Canvas> canvas;  // none: the canvas tagged "Main Canvas"
  bool isActive = false;                  // a gate of this opener waits for its outcome

  void OpenParentalGate();
  void ParentalGateAccept();
  void ParentalGateCancel();
  void OpenPopupDelayed();
  MyPopup* OpenPopup(const engine::ObjectTemplate& popup);

  std::string_view TypeName() const override { return "ParentalGateOpenPopUp"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void Start() override;
};

}  // namespace app
