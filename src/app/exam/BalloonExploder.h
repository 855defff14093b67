#pragma once
// Bursts the balloon on its object when a finger touches it: one of `explosions` (a particle
// effect template and its sound) appears at explosionPoint, scaled to the balloon, the picture
// disappears and the balloon stops; once the particles' time is over the balloon is removed (or
// shown again with doNotDie). The burst comes on the press, not on the release: a rising balloon
// has often left the finger by the time the finger lifts.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"

namespace engine {
class AudioClip;
class SceneObject;
}  // namespace engine

namespace app {

class Balloon;

class BalloonExploder : public engine::Component {
 public:
  struct Explosion {
    engine::ObjectTemplate explosion;  // a particle effect
    std::shared_ptr<engine::AudioClip> explosionSound;
  };

  std::vector<Explosion> explosions;
  engine::Handle<engine::SceneObject> explosionPoint;  // local position and rotation of the burst
  int explosionIndexForce = -1;  // in range: always this burst; else one at random
  bool doNotDie = false;         // show the balloon again after the burst
  engine::Handle<Balloon> balloon;

  void Explode(const Explosion& ex);
  bool IsExploding() const { return _exploding; }

  // ---- UI camera report ----
  void OnPress(bool isPressed);

  std::string_view TypeName() const override { return "BalloonExploder"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void Start() override;

 private:
  engine::Sequence Burst(float durationSecs);
  bool _exploding = false;
};

}  // namespace app
