/*
 * Showing the label restarts its entry tween and requests the sound. PlaySound compares real time
 * with startTime and soundDuration to refuse a request that comes too early, then leaves the wait
 * and the playback to the PlayAfter sequence.
 */
#include "app/ui/SoundLabel.h"

#include <utility>

#include "app/content/MyUtils.h"
#include "canvas/RectTransform.h"
#include "engine/AudioClip.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace app {

void SoundLabel::SetTextSound(std::string text, std::shared_ptr<engine::AudioClip> mSound) {
  if (label) label->SetText(std::move(text));
  sound = std::move(mSound);
}

float SoundLabel::GetAudioLength() const { return sound ? sound->Length() : 0; }

void SoundLabel::OnEnable() {
  canvas::OpenCloseTween* tween = entryTween.Get();
  canvas::RectTransform* target = tween ? tween->Target() : nullptr;
  if (!target || !target->Owner().ActiveSelf()) return;
  target->GetTransform().SetLocalScale({0, 0, 0});
  // Toggle flips the state, so forcing it to false first makes the tween run the same way on each
  // showing.
  tween->ForceState(false);
  tween->Toggle();
  PlaySound(soundDelay);
}

void SoundLabel::PlaySound(float delay) {
  const float now = engine::Time::RealtimeSinceStartup();
  // startTime 0: nothing played yet, also within the first second of the run.
  if (startTime > 0 && now - startTime <= soundDuration) return;
  startTime = now;
  StartSequence(PlayAfter(delay, sound));
  // Kept from the clip just requested, so that a later SetTextSound does not alter the check.
  soundDuration = GetAudioLength();
}

// Takes the clip by value: the sequence keeps it alive through the wait even if `sound` is
// replaced.
engine::Sequence SoundLabel::PlayAfter(float delay, std::shared_ptr<engine::AudioClip> clip) {
  if (delay > 0) co_await engine::Seconds(delay);
  MyUtils::PlayClip(clip, false);
}

const engine::MessageTable* SoundLabel::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&SoundLabel::PlaySound>("PlaySound"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

}  // namespace app
