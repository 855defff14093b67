#pragma once
// Voices that play silently on a clock: a voice "plays" for exactly its sound's length / pitch
// seconds of that clock (forever when looping), its position follows the same clock, and paused
// time does not count as played. The headless device plays every sound this way, on its virtual
// clock; the desktop device those it plays while it has no sound output, on the real one.
#include <functional>
#include <map>
#include <memory>

#include "engine/Backend.h"

namespace backend {

class TimedVoices {
 public:
  explicit TimedVoices(std::function<double()> nowSecs) : _nowSecs(std::move(nowSecs)) {}

  // Starts `voice` (an id the caller chose); false for no sound or a pitch that is not positive.
  bool Play(engine::VoiceId voice, std::shared_ptr<engine::AudioData> data, float volume, float pitch, bool loop);
  // Whether `voice` is one of these voices (playing or not, until stopped).
  bool Has(engine::VoiceId voice) const { return _voices.count(voice) != 0; }
  void Stop(engine::VoiceId voice) { _voices.erase(voice); }
  bool IsPlaying(engine::VoiceId voice) const;
  void SetVolume(engine::VoiceId voice, float volume);
  float Volume(engine::VoiceId voice) const;  // 0 for a voice that is not playing
  float PositionSecs(engine::VoiceId voice) const;
  void SetPaused(bool paused);
  int PlayingCount() const;

 private:
  struct Voice {
    std::shared_ptr<engine::AudioData> data;
    double startSecs;  // on the clock, moved later by pauses
    double pitch;
    bool loop;
    float volume;
  };
  double Now() const;
  double PlayedSecs(const Voice& voice) const;  // in clock seconds
  bool Playing(const Voice& voice) const;
  void ForgetFinished();

  std::function<double()> _nowSecs;
  std::map<engine::VoiceId, Voice> _voices;
  bool _paused = false;
  double _pausedAt = 0;
};

}  // namespace backend
