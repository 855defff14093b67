#pragma once
// Records a screen with the app-metrics service 0.5 s after the screen started (which, that
// service not being connected, records nothing).
#include <string>

#include "engine/Component.h"

namespace app {

class AMLogScreen : public engine::Component {
 public:
  static constexpr float LOG_DELAY_SECS = 0.5f;
  std::string screenName;  // set in the scene

  void doLogScreen();
  const engine::MessageTable* Messages() const override;
  std::string_view TypeName() const override { return "AMLogScreen"; }

 protected:
  void Start() override { Invoke("doLogScreen", LOG_DELAY_SECS); }
};

}  // namespace app
