/*
 * Starts, tracks and stops the voices of one source, either on the audio device or, without one,
 * on a real-time timeline. Play and PlayOneShot both go through StartVoice, which records a voice;
 * Update drops the finished ones and passes volume changes on. A voice id of 0 marks a voice that
 * runs on its timeline alone.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"

namespace engine {

AudioDevice* AudioSource::Device() { return Engine::Current().GetBackend().audio.get(); }
double AudioSource::NowRealSecs() { return Engine::Current().GetTime().realtimeSinceStartup; }

// Each factor is clamped on its own, so a volume of 2 counts as 1 and can't offset a quiet
// listener. Volume 0.5, scale 0.8 and listener 0.5 give 0.2.
float AudioSource::EffectiveVolume(float volumeScale) const {
  const AudioListener* listener = _listener.Get();
  const float heard = listener ? std::clamp(listener->volume, 0.0f, 1.0f) : 1.0f;
  return std::clamp(volume, 0.0f, 1.0f) * std::clamp(volumeScale, 0.0f, 1.0f) * heard;
}

// Returns false and records no voice when there is no sound, the source is inactive, or the device
// can't play it. The listener is looked up here and kept for later volume updates. Pitch and
// looping are fixed for the voice at this point.
bool AudioSource::StartVoice(const std::shared_ptr<AudioClip>& sound, float volumeScale, bool loopIt, bool isClip) {
  if (!sound || !IsActiveAndEnabled()) return false;
  _listener = AudioListener::Active();
  Voice voice;
  voice.volumeScale = volumeScale;
  voice.isClip = isClip;
  voice.timeline = {NowRealSecs(), sound->Length(), pitch, loopIt};
  if (AudioDevice* device = Device()) {
    if (!sound->Data()) return false;
    voice.id = device->Play(sound->Data(), EffectiveVolume(volumeScale), pitch, loopIt);
    if (voice.id == 0) return false;
  }
  _voices.push_back(voice);
  _appliedVolume = volume * (_listener ? _listener->volume : 1.0f);
  return true;
}

void AudioSource::StopVoice(const Voice& voice) const {
  if (voice.id == 0) return;
  if (AudioDevice* device = Device()) device->Stop(voice.id);
}

bool AudioSource::VoicePlaying(const Voice& voice) const {
  if (voice.id == 0) return voice.timeline.IsPlaying(NowRealSecs());
  const AudioDevice* device = Device();
  return device && device->IsPlaying(voice.id);
}

void AudioSource::Play() {
  // At most one voice has isClip set, because the old one is removed before a new one starts.
  auto clipVoice = std::find_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.isClip; });
  if (clipVoice != _voices.end()) {
    StopVoice(*clipVoice);
    _voices.erase(clipVoice);
  }
  StartVoice(clip, 1, loop, true);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  StartVoice(oneShot, volumeScale, false, false);
}

void AudioSource::Stop() {
  for (const Voice& voice : _voices) StopVoice(voice);
  _voices.clear();
}

bool AudioSource::IsPlaying() const {
  return std::any_of(_voices.begin(), _voices.end(), [this](const Voice& v) { return VoicePlaying(v); });
}

float AudioSource::Time() const {
  for (const Voice& voice : _voices) {
    // A finished clip may stay listed until the next Update, so it is checked here and reads as 0.
    if (!voice.isClip || !VoicePlaying(voice)) continue;
    if (voice.id == 0) return voice.timeline.PositionSecs(NowRealSecs());
    const AudioDevice* device = Device();
    return device ? device->PositionSecs(voice.id) : 0.0f;
  }
  return 0;
}

void AudioSource::Update() {
  if (_voices.empty()) return;
  // Finished voices go first, so the volume below is sent only to those still playing.
  std::erase_if(_voices, [this](const Voice& v) { return !VoicePlaying(v); });
  // Volume changes of the source or its listener reach the sounds already playing.
  const float wanted = volume * (_listener ? _listener->volume : 1.0f);
  if (wanted == _appliedVolume) return;
  _appliedVolume = wanted;
  if (AudioDevice* device = Device())
    for (const Voice& voice : _voices) device->SetVolume(voice.id, EffectiveVolume(voice.volumeScale));
}

// The voices are discarded, not paused, so enabling the source again doesn't resume them.
void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
