#pragma once
// The ears of the scene: every audio source is heard through the one active listener, scaled by
// its `volume`. With no active listener sources play at their own volume.
#include "engine/Component.h"

namespace engine {

class AudioListener : public Component {
 public:
  float volume = 1;  // 0..1, applied to every source

  std::string_view TypeName() const override { return "AudioListener"; }
  // The first enabled listener on an active object, or nullptr.
  static AudioListener* Active();
};

}  // namespace engine
