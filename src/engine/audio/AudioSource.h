#pragma once
// Plays audio clips through the backend's audio device. Everything is heard in plain stereo;
// `spatialBlend` is kept for the scenes that set it. Sounds run on real time: the time scale
// does not hold them (the device's SetPaused pauses everything).
//
// A source plays one clip at a time (Play replaces it) plus any number of one-shot sounds.
// Disabling the source or deactivating its object stops all of them; Play on a source that is
// not enabled on an active object does nothing. Without an audio device a sound counts as
// playing for its length on the real-time clock (PlaybackTimeline).
#include <memory>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Backend.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/audio/PlaybackTimeline.h"

namespace engine {

class AudioListener;

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1;  // 0..1, times the listener's volume
  float pitch = 1;   // playback rate
  bool loop = false;
  float spatialBlend = 0;  // 0 = 2D; stored only

  std::string_view TypeName() const override { return "AudioSource"; }

  // Starts `clip` from its beginning, replacing what the source played (one-shots go on).
  void Play();
  // Stops the clip and every one-shot sound.
  void Stop();
  // The clip or a one-shot sound is still sounding.
  bool IsPlaying() const;
  // Position of the clip in seconds of sound (0 when not playing).
  float Time() const;
  // Plays `oneShot` once on top of whatever plays, at `volumeScale` times the source's volume.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);

 protected:
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Voice {
    VoiceId id = 0;  // the device's voice; 0 without a device
    PlaybackTimeline timeline;
    float volumeScale = 1;
    bool isClip = false;  // the source's clip, not a one-shot
  };
  bool StartVoice(const std::shared_ptr<AudioClip>& sound, float volumeScale, bool loopIt, bool isClip);
  void StopVoice(const Voice& voice) const;
  bool VoicePlaying(const Voice& voice) const;
  float EffectiveVolume(float volumeScale) const;
  static AudioDevice* Device();
  static double NowRealSecs();

  std::vector<Voice> _voices;
  Handle<AudioListener> _listener;
  float _appliedVolume = -1;  // the source and listener volume last sent to the device
};

}  // namespace engine
