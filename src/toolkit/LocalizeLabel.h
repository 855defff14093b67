#pragma once
// Shows the localized text of `key` (the object's name when empty) on the label of its object,
// before the first frame, again on "OnLocalize" and whenever it is enabled again (a hidden
// object hears no "OnLocalize"). When an input field above uses the label, the text becomes
// the field's placeholder instead.
#include <string>

#include "engine/Component.h"

namespace toolkit {

class LocalizeLabel : public engine::Component {
 public:
  std::string key;

  std::string_view TypeName() const override { return "LocalizeLabel"; }
  const engine::MessageTable* Messages() const override;
  void OnLocalize();

 protected:
  void Start() override {
    _started = true;
    OnLocalize();
  }
  void OnEnable() override {
    if (_started) OnLocalize();
  }

 private:
  bool _started = false;
};

}  // namespace toolkit
