#pragma once
// Makes its object inactive as soon as it is created: lets a scene keep an object visible while
// it is edited and still start with it hidden.
#include <string_view>

#include "engine/Component.h"

namespace app {

class AutoDisableObjectOnCreate : public engine::Component {
 public:
  bool EnableAutoDisable = true;

  std::string_view TypeName() const override { return "AutoDisableObjectOnCreate"; }

 protected:
  void Awake() override;
};

}  // namespace app
