#pragma once
// One-shot interface sounds (clicks, toggles) on an audio source that the toolkit keeps for the
// whole run, so that a sound goes on playing when the object that asked for it goes away.
#include <memory>

#include "engine/AudioClip.h"

namespace engine {
class AudioSource;
}

namespace toolkit {

// Plays `clip` once at `volume` (0..1). Does nothing without a clip or at volume 0.
void PlayUiSound(const std::shared_ptr<engine::AudioClip>& clip, float volume = 1);
// The toolkit's UI audio source of the running engine (made on first use).
engine::AudioSource& UiAudioSource();

}  // namespace toolkit
