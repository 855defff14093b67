/*
 * Looks up one string per language pass and routes it by the widget's dynamic type; a widget that
 * is neither a label nor a sprite stays as it is.
 */
#include "app/localization/MyLocalizedUIWidget.h"

#include <string>

#include "app/localization/MyLang.h"
#include "engine/SceneObject.h"
#include "toolkit/InputField.h"
#include "toolkit/Label.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/Widget.h"

namespace app {

void MyLocalizedUIWidget::Apply(LangCode /*language*/) {
  auto* widget = GetComponent<toolkit::Widget>();
  if (!widget) return;
  const std::string value = MyLang::Get(key.empty() ? widget->Owner().Name() : key);
  if (auto* label = dynamic_cast<toolkit::Label*>(widget)) {
    auto* input = Owner().GetComponentInParent<toolkit::InputField>();
    // An input field may have other labels below it, so comparing pointers picks out the one whose
    // text the field manages.
    if (input && input->label == label)
      input->defaultText = value;
    else
      label->SetText(value);
  } else if (auto* sprite = dynamic_cast<toolkit::SpriteWidget*>(widget)) {
    sprite->SetSpriteName(value);
    sprite->MakePixelPerfect();
  }
}

}  // namespace app
