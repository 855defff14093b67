#pragma once
// Switches the engine's multi-touch input on or off when its scene starts.
#include <string_view>

#include "engine/Component.h"

namespace app {

class SetUIMultitouch : public engine::Component {
 public:
  bool multiTouchEnabled = false;

  std::string_view TypeName() const override { return "SetUIMultitouch"; }

 protected:
  void Start() override;
};

}  // namespace app
