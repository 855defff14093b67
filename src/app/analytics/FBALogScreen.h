#pragma once
// Reports a screen by name to analytics before the screen's first frame, marked " FULL" in a
// full edition when asked to.
#include <string>

#include "engine/Component.h"

namespace app {

class FBALogScreen : public engine::Component {
 public:
  std::string screenName;         // set in the scene
  bool addPurchaseState = false;  // set in the scene

  std::string_view TypeName() const override { return "FBALogScreen"; }

 protected:
  void Start() override;
};

}  // namespace app
