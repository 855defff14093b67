#pragma once
// An on/off control of the canvas. A primary-button click flips it (within a toggle group, a
// click on the toggle that is on leaves it on unless the group allows none). Each change of
// `IsOn` raises `onValueChanged` with the new value; setting the value it already has raises
// nothing. The check mark graphic is shown exactly while the toggle is on.
#include "canvas/Event.h"
#include "canvas/PointerHandler.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace canvas {

class Graphic;
class ToggleGroup;

class Toggle : public engine::Component, public PointerHandler {
 public:
  bool interactable = true;
  engine::Handle<Graphic> checkMark;
  engine::Handle<ToggleGroup> group;
  Event<bool> onValueChanged;

  std::string_view TypeName() const override { return "Toggle"; }

  bool IsOn() const { return _isOn; }
  void SetIsOn(bool on);
  // Sets the state and the check mark without raising the event (start states); the toggles of
  // its group that it turns off raise nothing either.
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(const PointerEvent& e) override;
  bool TakesKeyboardFocus() const override { return interactable; }

 protected:
  void Awake() override;

 private:
  void Apply(bool on, bool notify);
  bool _isOn = false;
};

}  // namespace canvas
