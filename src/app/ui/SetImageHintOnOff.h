#pragma once
// Plays a sound whenever the canvas toggle on its object changes.
#include <memory>
#include <string_view>

#include "engine/Event.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace engine {
class AudioClip;
}
namespace canvas {
class Toggle;
}

namespace app {

class SetImageHintOnOff : public engine::Component {
 public:
  engine::Handle<canvas::Toggle> toggle;  // the toggle on the same object
  std::shared_ptr<engine::AudioClip> toggleSound;

  std::string_view TypeName() const override { return "SetImageHintOnOff"; }

 protected:
  void Start() override;

 private:
  engine::Subscription _subscription;  // ends with this component
};

}  // namespace app
