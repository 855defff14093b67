/*
 * Tints a widget of the tween target as hover and press messages arrive. Awake remembers that
 * widget's colour, and the later handlers return to it when a tint ends. While the button is
 * switched off or the component disabled, both messages are ignored.
 */
#include "toolkit/ButtonWidget.h"

#include "engine/BoxCollider.h"
#include "toolkit/Widget.h"

namespace toolkit {

const engine::MessageTable* ButtonWidget::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&ButtonWidget::OnHover>("OnHover"),
      engine::Handler<&ButtonWidget::OnPress>("OnPress"),
  };
  static constexpr engine::MessageTable table{handlers, nullptr};
  return &table;
}

void ButtonWidget::Awake() {
  if (!tweenTarget) tweenTarget = &Owner();
  // Taken once: a colour given to the widget later is lost at the next return to normal.
  if (const Widget* w = TargetWidget()) _normalColor = w->GetColor();
}

void ButtonWidget::OnDisable() {
  _hovered = false;
  // A switched-off button keeps its disabled colour when hidden.
  if (_isEnabled && (pressedColor || hoverColor)) ShowColor(_normalColor);
}

Widget* ButtonWidget::TargetWidget() const {
  engine::SceneObject* target = tweenTarget.Get();
  return target ? target->GetComponentInChildren<Widget>(true) : nullptr;
}

// Keeps the widget's present alpha and ignores the colour's own, so a tint does not undo a fade.
void ButtonWidget::ShowColor(engine::Color color) {
  if (Widget* w = TargetWidget()) w->SetColor(color.WithAlpha(w->Alpha()));
}

void ButtonWidget::SetIsEnabled(bool enabled) {
  _isEnabled = enabled;
  if (auto* collider = GetComponent<engine::BoxCollider>()) collider->SetEnabled(enabled);
  ShowColor(enabled ? _normalColor : disabledColor);
}

void ButtonWidget::OnHover(bool isOver) {
  if (!_isEnabled || !Enabled()) return;
  _hovered = isOver;
  if (hoverColor) ShowColor(isOver ? *hoverColor : _normalColor);
}

void ButtonWidget::OnPress(bool isPressed) {
  if (!_isEnabled || !Enabled()) return;
  // A release goes back to the hover colour while still hovered, otherwise to the normal one.
  if (isPressed && pressedColor)
    ShowColor(*pressedColor);
  else if (!isPressed && (pressedColor || hoverColor))
    ShowColor(_hovered && hoverColor ? *hoverColor : _normalColor);
}

}  // namespace toolkit
