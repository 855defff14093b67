#pragma once
// Shows the localized text of `key` (the object's name when empty) on the label of its object,
// before the first frame and again on "OnLocalize". When an input field above uses the label,
// the text becomes the field's placeholder instead.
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
  void Start() override { OnLocalize(); }
};

}  // namespace toolkit
