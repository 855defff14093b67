/*
 * Edits a UTF-8 string from the frame's typed text and keys and shows it on the label. While
 * selected, Update adds characters first, then applies Backspace, then Return, and refreshes the
 * label once at the end if anything changed. ShowText does all the display and adds a "|" as
 * caret, which is never part of the value.
 */
#include "toolkit/InputField.h"

#include "engine/Input.h"
#include "engine/SceneObject.h"

namespace toolkit {
namespace {

// Counts the bytes that do not continue a character (10xxxxxx): "é" is C3 A9, and only C3 counts.
size_t CodePoints(std::string_view utf8) {
  size_t n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// Removes bytes from the end up to and including a lead byte, so "aé" loses A9 and C3 and leaves
// "a".
void EraseLastCodePoint(std::string& utf8) {
  while (!utf8.empty()) {
    const auto c = static_cast<unsigned char>(utf8.back());
    utf8.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}

}  // namespace

const engine::MessageTable* InputField::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {engine::Handler<&InputField::OnClick>("OnClick")};
  static constexpr engine::MessageTable table{handlers, nullptr};
  return &table;
}

void InputField::Awake() {
  if (!label) label = Owner().GetComponentInChildren<Label>(true);
  ShowText();
}

void InputField::SetValue(std::string value) {
  _value = std::move(value);
  ShowText();
}

void InputField::SetSelected(bool selected) {
  _selected = selected;
  ShowText();
}

void InputField::ShowText() {
  // Remembered so that Update notices a new placeholder, which is assigned to a public field
  // without any call.
  _shownDefault = defaultText;
  if (Label* l = label.Get()) l->SetText(_value.empty() && !_selected ? defaultText : _value + (_selected ? "|" : ""));
}

void InputField::Update() {
  if (_shownDefault != defaultText) ShowText();
  if (!_selected) return;
  const engine::Input& input = engine::Input::Current();
  bool changed = false;
  for (size_t i = 0; i < input.InputString().size();) {
    // One UTF-8 character at a time, so that the limit counts characters.
    size_t len = 1;
    while (i + len < input.InputString().size() && (static_cast<unsigned char>(input.InputString()[i + len]) & 0xC0) == 0x80) ++len;
    const std::string_view ch(input.InputString().data() + i, len);
    i += len;
    if (static_cast<unsigned char>(ch[0]) < 0x20) continue;  // control characters
    // At the limit the rest of the frame's text is dropped; SetValue is not held to this limit.
    if (maxChars > 0 && CodePoints(_value) >= static_cast<size_t>(maxChars)) break;
    _value += ch;
    changed = true;
  }
  if (input.GetKeyDown(engine::KeyCode::Backspace) && !_value.empty()) {
    EraseLastCodePoint(_value);
    changed = true;
  }
  if (input.GetKeyDown(engine::KeyCode::Return)) {
    // Deselects before the handler runs, so a handler may select the field again or set its value,
    // and the ShowText below shows the outcome.
    _selected = false;
    changed = true;
    if (onSubmit) onSubmit(_value);
  }
  if (changed) ShowText();
}

}  // namespace toolkit
