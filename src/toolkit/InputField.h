#pragma once
// A one-line text entry on a label: a click selects it, typed characters (engine::Input's text
// of the frame) are added while it is selected, Backspace removes the last character and Return
// submits and deselects. An empty, unselected field shows `defaultText` (the placeholder).
#include <functional>
#include <string>

#include "engine/Lifetime.h"
#include "toolkit/Label.h"

namespace toolkit {

class InputField : public engine::Component {
 public:
  engine::Handle<Label> label;  // the label below the field when not set
  std::string defaultText;
  int maxChars = 0;  // characters, 0: no limit
  std::function<void(const std::string&)> onSubmit;

  std::string_view TypeName() const override { return "InputField"; }
  const engine::MessageTable* Messages() const override;

  const std::string& Value() const { return _value; }
  void SetValue(std::string value);
  bool IsSelected() const { return _selected; }
  void SetSelected(bool selected);
  void OnClick() { SetSelected(true); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ShowText();
  std::string _value;
  bool _selected = false;
  std::string _shownDefault;  // the placeholder last shown, to notice a new one
};

}  // namespace toolkit
