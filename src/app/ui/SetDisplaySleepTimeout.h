#pragma once
// Sets the screen's sleep timeout when its scene starts: never sleep, or the system's setting.
#include <string_view>

#include "engine/Component.h"

namespace app {

class SetDisplaySleepTimeout : public engine::Component {
 public:
  bool NeverSleep = false;

  std::string_view TypeName() const override { return "SetDisplaySleepTimeout"; }

 protected:
  void Start() override;
};

}  // namespace app
