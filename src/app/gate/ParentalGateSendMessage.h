#pragma once
// Forwards the outcome of a parental gate it opened as a named message to any scene object:
// msgAccept on acceptance, msgCancel on cancellation, each to the handlers of that name on
// targetObject's components. Bound to a button: OpenParentalGate().
#include <string>

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Scene.h"

namespace canvas {
class Canvas;
}

namespace app {

class ParentalGateSendMessage : public engine::Component {
 public:
  engine::ObjectTemplate parentalGateTemplate;
  engine::Handle<canvas::Canvas> canvas;  // none: the canvas tagged "Main Canvas"
  engine::Handle<engine::SceneObject> targetObject;
  std::string msgAccept = "OnParentalGateAccept";
  std::string msgCancel = "OnParentalGateCancel";
  bool active = false;  // a gate of this opener waits for its outcome

  void OpenParentalGate();
  void ParentalGateAccept();
  void ParentalGateCancel();

  std::string_view TypeName() const override { return "ParentalGateSendMessage"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void Start() override;

 private:
  void Forward(const std::string& message);
};

}  // namespace app
