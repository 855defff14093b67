/*
 * Looks up the localized text afresh on each call and writes it to a label or an input field, so a
 * changed key shows only at the next call.
 */
#include "toolkit/LocalizeLabel.h"

#include "engine/SceneObject.h"
#include "toolkit/InputField.h"
#include "toolkit/Label.h"
#include "toolkit/Localization.h"

namespace toolkit {

const engine::MessageTable* LocalizeLabel::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {engine::Handler<&LocalizeLabel::OnLocalize>("OnLocalize")};
  static constexpr engine::MessageTable table{handlers, nullptr};
  return &table;
}

void LocalizeLabel::OnLocalize() {
  Label* label = GetComponent<Label>();
  if (!label) return;
  const std::string text = Localization::Get(key.empty() ? Owner().Name() : key);
  // The field must use this very label, so a caption elsewhere below the field still gets its text
  // directly.
  if (InputField* field = Owner().GetComponentInParent<InputField>(); field && field->label == label)
    field->defaultText = text;
  else
    label->SetText(text);
}

}  // namespace toolkit
