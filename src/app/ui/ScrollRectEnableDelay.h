#pragma once
// Enables the canvas scroll view on its object `delay` seconds after the scene starts (it starts
// disabled, so that its content settles before it takes drags).
#include <string_view>

#include "engine/Component.h"

namespace app {

class ScrollRectEnableDelay : public engine::Component {
 public:
  float delay = 1;

  void EnableScrollView();

  std::string_view TypeName() const override { return "ScrollRectEnableDelay"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void Start() override;
};

}  // namespace app
