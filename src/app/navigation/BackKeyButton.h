#pragma once
// Gives the back key to a screen's back button (engine::BackKeyReceiver): the key going down is a
// press of the button, the key coming up its release and then its click, so the key follows the
// button's own rule. A long-press button (the exam's in long-tap mode) leaves only when the key
// is held as long as the button would be, and a short press shows the button's hint.
#include "engine/Component.h"
#include "engine/FramePhases.h"
#include "engine/Lifetime.h"
#include "engine/Sequence.h"

namespace app {

class MyButton;

class BackKeyButton : public engine::Component, public engine::BackKeyReceiver {
 public:
  engine::Handle<MyButton> button;

  std::string_view TypeName() const override { return "BackKeyButton"; }
  void OnBackKey() override;

 private:
  engine::Sequence PressWhileTheKeyIsHeld();
  bool _pressed = false;
};

}  // namespace app
