#pragma once
// A marker without behaviour that canvas labels of scenes may carry.
#include "engine/Component.h"

namespace app {

class MyTweenLabel : public engine::Component {
 public:
  std::string_view TypeName() const override { return "MyTweenLabel"; }
};

}  // namespace app
