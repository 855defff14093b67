#pragma once
// Shows one of two objects by the state of the canvas toggle on its object: isOnObject while it
// is on, isOffObject while it is off, from before the first frame and on every change.
#include "canvas/Toggle.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace app {

class MyToggle : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> isOnObject;
  engine::Handle<engine::SceneObject> isOffObject;
  engine::Handle<canvas::Toggle> toggle;  // the one on this object
  bool isInitialized = false;

  std::string_view TypeName() const override { return "MyToggle"; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Show(bool on);
};

}  // namespace app
