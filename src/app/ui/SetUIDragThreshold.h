#pragma once
// Scales the canvas UI's drag threshold by the screen's dpi when its scene starts (never below
// the configured value), so that a drag needs the same finger travel on every screen.
#include <string_view>

#include "engine/Component.h"

namespace app {

class SetUIDragThreshold : public engine::Component {
 public:
  static constexpr float REFERENCE_DPI = 160;

  // max(threshold, whole part of dpi x threshold / 160).
  static int ScaledThreshold(int thresholdPx, float dpi);

  std::string_view TypeName() const override { return "SetUIDragThreshold"; }

 protected:
  void Start() override;
};

}  // namespace app
