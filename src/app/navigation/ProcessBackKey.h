#pragma once
// Goes to a fixed scene on the back key, while no dialog or advertisement over the screen has
// it (engine::BackKeyReceiver).
#include "engine/Component.h"
#include "engine/FramePhases.h"

namespace app {

class ProcessBackKey : public engine::Component, public engine::BackKeyReceiver {
 public:
  int backLevelNo = 0;  // build index of the scene to go to

  std::string_view TypeName() const override { return "ProcessBackKey"; }
  void OnBackKey() override;
};

}  // namespace app
