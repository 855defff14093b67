/*
 * Tracks playing sounds by the clock alone and outputs nothing: whether a voice still plays, and
 * where it stands, is computed from its start time when asked. Pausing freezes the clock these
 * queries read. Finished voices stay in the map until the next Play removes them, so the queries
 * check for the end themselves.
 */
#include "backend/sdl/TimedVoices.h"

#include <algorithm>
#include <cmath>

namespace backend {

double TimedVoices::Now() const { return _paused ? _pausedAt : _nowSecs(); }

double TimedVoices::PlayedSecs(const Voice& voice) const { return Now() - voice.startSecs; }

// A voice ends after exactly length / pitch seconds: played at [start, start + length / pitch).
// The margin keeps frame times such as 30 * (1 / 60.0) on the right side of the end.
bool TimedVoices::Playing(const Voice& voice) const {
  constexpr double MARGIN_SECS = 1e-9;
  return voice.loop || PlayedSecs(voice) < static_cast<double>(voice.data->LengthSecs()) / voice.pitch - MARGIN_SECS;
}

void TimedVoices::ForgetFinished() {
  std::erase_if(_voices, [this](const auto& entry) { return !Playing(entry.second); });
}

bool TimedVoices::Play(engine::VoiceId voice, std::shared_ptr<engine::AudioData> data, float volume, float pitch,
                       bool loop) {
  if (!data || pitch <= 0) return false;
  ForgetFinished();
  // Replaces a voice already under this id. Started during a pause, it gets the frozen time and so
  // begins at 0 on resuming.
  _voices[voice] = {std::move(data), Now(), pitch, loop, std::clamp(volume, 0.0f, 1.0f)};
  return true;
}

bool TimedVoices::IsPlaying(engine::VoiceId voice) const {
  auto it = _voices.find(voice);
  return it != _voices.end() && Playing(it->second);
}

void TimedVoices::SetVolume(engine::VoiceId voice, float volume) {
  if (auto it = _voices.find(voice); it != _voices.end()) it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

float TimedVoices::Volume(engine::VoiceId voice) const {
  auto it = _voices.find(voice);
  return it != _voices.end() && Playing(it->second) ? it->second.volume : 0.0f;
}

float TimedVoices::PositionSecs(engine::VoiceId voice) const {
  auto it = _voices.find(voice);
  if (it == _voices.end()) return 0;
  const Voice& v = it->second;
  const double length = v.data->LengthSecs();
  if (length <= 0) return 0;
  const double position = PlayedSecs(v) * v.pitch;
  // With a length of 2 seconds and a position of 5, a loop stands at 1 and a single play at 2.
  return static_cast<float>(v.loop ? std::fmod(position, length) : std::min(position, length));
}

void TimedVoices::SetPaused(bool paused) {
  // A repeated pause would otherwise move _pausedAt and lose the time already paused.
  if (paused == _paused) return;
  if (paused) {
    _pausedAt = _nowSecs();
  } else {
    const double pausedFor = _nowSecs() - _pausedAt;
    // Started at 10, paused at 12 and resumed at 20, a voice now starts at 18 and has still played
    // 2 seconds.
    for (auto& [id, voice] : _voices) voice.startSecs += pausedFor;
  }
  _paused = paused;
}

int TimedVoices::PlayingCount() const {
  return static_cast<int>(std::count_if(_voices.begin(), _voices.end(), [this](const auto& e) { return Playing(e.second); }));
}

}  // namespace backend
