#pragma once
// Places its object in percent of the screen size from a zero point, both ways: changing
// relativePos moves the object; moving the object (a tool, an animation) recomputes relativePos.
// relativePos.z carries a code of the three flags so that a flag change counts as a change.
#include <string_view>

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}

namespace app {

class FullScreenRelativeMove : public engine::Component {
 public:
  static constexpr float FORCE_UPDATE_CODE = 12345;

  engine::Handle<engine::SceneObject> zeroObject;  // its local position is the zero point
  engine::Vector3 zeroPoint{0, 0, 0};
  engine::Vector3 relativePos{0, 0, 0};  // x, y in percent of the screen width and height
  bool mirrorHorizontal = false;
  bool mirrorVertical = false;
  bool flipXY = false;
  engine::Vector3 relativePosSaved{-1, -1, 0};
  engine::Vector3 localPosSaved{0, 0, 0};

  // Makes the next frame recompute the position from relativePos.
  void ForceUpdatePosition() { relativePosSaved.z = FORCE_UPDATE_CODE; }

  std::string_view TypeName() const override { return "FullScreenRelativeMove"; }

 protected:
  void Start() override;
  void Update() override;

 private:
  float FlagCode() const;
  void RefreshZeroPoint();
};

}  // namespace app
