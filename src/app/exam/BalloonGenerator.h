#pragma once
// The balloon reward: while `generate` is on, balloons made from balloonTemplate start at random
// places along the bottom edge of the screen, with a random size, speed and pause between two.
// With a reward tune (`sound`), StartBalloonGeneration plays it and no balloon starts after it
// has ended. The balloons are its children, named "Balloon_0", "Balloon_1", ...
#include <memory>
#include <string_view>

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"

namespace engine {
class AudioClip;
}

namespace app {

class BalloonGenerator : public engine::Component {
 public:
  engine::ObjectTemplate balloonTemplate;  // an object with a Balloon
  std::shared_ptr<engine::AudioClip> sound;  // the reward tune; optional
  bool generate = false;
  float generationTimeMin = 0.1f, generationTimeMax = 0.5f;   // seconds between two balloons
  float generationSizeMin = 15, generationSizeMax = 30;       // percent of the screen height
  float generationSpeedMin = 75, generationSpeedMax = 99;     // percent of the screen height per second
  int balloonCount = 0;

  // Switches generation on; it ends with the tune when there is one.
  void StartBalloonGeneration() { StartBalloonGeneration(static_cast<bool>(sound)); }
  void StartBalloonGeneration(bool stopOnSoundPlayed);
  // Switches generation off: the running sequence ends after its current pause.
  void StopBalloonGeneration() { generate = false; }
  bool isGeneratorWorking() const { return _isGeneratorWorking; }

  std::string_view TypeName() const override { return "BalloonGenerator"; }

 protected:
  // Removes what the scene left among its children.
  void Start() override;
  // Restarts generation when `generate` was switched on from outside.
  void Update() override;

 private:
  engine::Sequence Generate(bool stopOnSoundPlayed);
  bool _isGeneratorWorking = false;
};

}  // namespace app
