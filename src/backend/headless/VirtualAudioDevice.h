#pragma once
// A silent audio device on a clock: a voice "plays" for exactly its clip's length / pitch
// seconds of that clock (forever when looping), and its position follows the same clock. Clips
// are decoded by SDL2_mixer on its "dummy" output only to learn their exact length.
#include <functional>
#include <memory>

#include "backend/sdl/TimedVoices.h"
#include "engine/Backend.h"

namespace backend {

class MixerSession;

class VirtualAudioDevice final : public engine::AudioDevice {
 public:
  // Null when the mixer cannot be opened even on the dummy output.
  static std::unique_ptr<VirtualAudioDevice> Create(std::function<double()> nowSecs);
  ~VirtualAudioDevice() override;

  std::shared_ptr<engine::AudioData> Decode(std::span<const std::uint8_t> bytes) override;
  engine::VoiceId Play(const std::shared_ptr<engine::AudioData>& data, float volume, float pitch, bool loop) override;
  void Stop(engine::VoiceId voice) override;
  bool IsPlaying(engine::VoiceId voice) const override;
  void SetVolume(engine::VoiceId voice, float volume) override;
  float PositionSecs(engine::VoiceId voice) const override;
  // Paused time does not count as played.
  void SetPaused(bool paused) override;

  float Volume(engine::VoiceId voice) const;  // 0 for a voice that is not playing
  int PlayingCount() const;

 private:
  VirtualAudioDevice(std::unique_ptr<MixerSession> session, std::function<double()> nowSecs);

  std::unique_ptr<MixerSession> _session;
  TimedVoices _voices;
  engine::VoiceId _nextId = 1;
};

}  // namespace backend
