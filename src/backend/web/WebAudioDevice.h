#pragma once
// Sound through Web Audio: each clip decoded whole (Ogg Vorbis by stb_vorbis, PCM WAV here) into
// an audio buffer of the page, each playing voice a buffer source through its own gain.
// Browsers start a page's sound only after a user gesture: until Unlock, voices play silently
// (they last as long as their sound, nothing is heard and nothing plays later). Pausing suspends
// the page's audio and holds every voice where it is.
#include <map>
#include <memory>
#include <optional>

#include "engine/Backend.h"

namespace backend {

class WebAudioDevice final : public engine::AudioDevice {
 public:
  WebAudioDevice();
  ~WebAudioDevice() override;
  WebAudioDevice(const WebAudioDevice&) = delete;
  WebAudioDevice& operator=(const WebAudioDevice&) = delete;

  // Called inside the handler of the page's first user gesture.
  void Unlock();

  std::shared_ptr<engine::AudioData> Decode(std::span<const std::uint8_t> bytes) override;
  engine::VoiceId Play(const std::shared_ptr<engine::AudioData>& data, float volume, float pitch, bool loop) override;
  void Stop(engine::VoiceId voice) override;
  bool IsPlaying(engine::VoiceId voice) const override;
  void SetVolume(engine::VoiceId voice, float volume) override;
  float PositionSecs(engine::VoiceId voice) const override;
  void SetPaused(bool paused) override;
  // True when the page has Web Audio (before the first gesture too: its sound is heard from then).
  std::optional<bool> HasOutput() const override { return _available; }

 private:
  struct Voice {
    int sound = 0;       // the page's voice, 0 while silent
    float lengthSecs = 0;
    float pitch = 1;
    bool loop = false;
    double startedSecs = 0;  // on the device's clock, which stands still while paused
  };
  double NowSecs() const;  // the device's clock
  void Forget(engine::VoiceId voice);

  std::map<engine::VoiceId, Voice> _voices;
  engine::VoiceId _nextVoice = 1;
  bool _available = false;
  bool _unlocked = false;
  bool _paused = false;
  double _pausedSinceMs = 0;
  double _pausedTotalMs = 0;
};

}  // namespace backend
