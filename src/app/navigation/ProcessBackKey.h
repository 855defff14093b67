#pragma once
// Goes to a fixed scene when the back key (the engine's Escape key) goes down.
#include "engine/Component.h"

namespace app {

class ProcessBackKey : public engine::Component {
 public:
  int backLevelNo = 0;  // build index of the scene to go to

  std::string_view TypeName() const override { return "ProcessBackKey"; }

 protected:
  void LateUpdate() override;
};

}  // namespace app
