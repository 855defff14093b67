#pragma once
// On the rate button: hides it, before its first frame, while the like question is on and has
// not been answered "yes" (with the question switched off the button always shows).
#include "engine/Component.h"

namespace app {

class HideRateButtonIfDisliked : public engine::Component {
 public:
  std::string_view TypeName() const override { return "HideRateButtonIfDisliked"; }

 protected:
  void Start() override;
};

}  // namespace app
