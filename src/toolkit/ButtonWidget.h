#pragma once
// The toolkit's own button: it names the object that represents it on screen (its tween target,
// by default its own object), can be switched off (its tap area stops taking touches), and
// optionally tints the target's widget while hovered or pressed. Hidden, it forgets both (its
// release or hover end may never be reported to it), so that it shows up untinted.
#include <optional>

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/SceneObject.h"
#include "engine/math/Color.h"

namespace toolkit {

class Widget;

class ButtonWidget : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> tweenTarget;
  std::optional<engine::Color> hoverColor;
  std::optional<engine::Color> pressedColor;
  engine::Color disabledColor{0.5f, 0.5f, 0.5f, 1};

  std::string_view TypeName() const override { return "ButtonWidget"; }
  const engine::MessageTable* Messages() const override;

  bool IsEnabled() const { return _isEnabled; }
  void SetIsEnabled(bool enabled);

  void OnHover(bool isOver);
  void OnPress(bool isPressed);

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  Widget* TargetWidget() const;
  void ShowColor(engine::Color color);
  engine::Color _normalColor = engine::Color::White();
  bool _isEnabled = true;
  bool _hovered = false;
};

}  // namespace toolkit
