#pragma once
// A canvas label that pops in with its entry tween and speaks its sound each time it is shown,
// without starting the sound again while the last one still plays.
#include <memory>
#include <string>

#include "canvas/CanvasText.h"
#include "canvas/OpenCloseTween.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Sequence.h"

namespace engine {
class AudioClip;
}

namespace app {

class SoundLabel : public engine::Component {
 public:
  engine::Handle<canvas::CanvasText> label;
  std::shared_ptr<engine::AudioClip> sound;
  float soundDelay = 0;  // seconds
  engine::Handle<canvas::OpenCloseTween> entryTween;
  float startTime = 0;      // real time of the last sound start
  float soundDuration = 1;  // seconds; the length of the clip last played

  void SetTextSound(std::string text, std::shared_ptr<engine::AudioClip> mSound);
  // The sound's length in seconds; 0 without a sound.
  float GetAudioLength() const;
  // Plays the sound after `delay` seconds unless the previous one still plays.
  void PlaySound(float delay);

  std::string_view TypeName() const override { return "SoundLabel"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void OnEnable() override;

 private:
  engine::Sequence PlayAfter(float delay, std::shared_ptr<engine::AudioClip> clip);
};

}  // namespace app
