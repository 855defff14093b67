#pragma once
// A canvas button for grown-ups: it acts only when held, so a small child's taps never answer
// it. A press held holdSecs of real time on the button fires onHeld; one let go (or dragged off
// the button) sooner fires onTapped, on which a screen shows how to use it. While it is held,
// `fill` (a rectangle over the button, optional) grows from the button's left edge to its right.
#include "canvas/Event.h"
#include "canvas/PointerHandler.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace canvas {
class RectTransform;
}

namespace app {

class HoldButton : public engine::Component, public canvas::PointerHandler {
 public:
  float holdSecs = 2;
  engine::Handle<canvas::RectTransform> fill;
  canvas::Event<> onHeld;
  canvas::Event<> onTapped;

  bool IsHeld() const { return _pressedAt >= 0; }

  std::string_view TypeName() const override { return "HoldButton"; }
  void OnPointerDown(const canvas::PointerEvent&) override;
  void OnPointerUp(const canvas::PointerEvent&) override;
  void OnPointerExit(const canvas::PointerEvent&) override;

 protected:
  void Start() override { ShowProgress(0); }
  void Update() override;
  void OnDisable() override;

 private:
  void LetGo();
  void ShowProgress(float share);
  float _pressedAt = -1;  // real seconds since start; -1: not held
};

}  // namespace app
