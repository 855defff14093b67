/*
 * Works out which sounds are playing, and how far along they are, by arithmetic on a supplied
 * clock. Decode keeps only a clip's length; Play stores a voice with its start time, and the
 * queries compare that start with Now(). Pausing freezes Now(), and resuming shifts the stored
 * starts to make up for it. Ended voices stay in the map until the next successful Play, so
 * finding an id there does not prove that it is still playing.
 */
#include "backend/headless/VirtualAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "backend/sdl/MemoryReader.h"
#include "backend/sdl/MixerSession.h"

namespace backend {
namespace {

class ClipLength final : public engine::AudioData {
 public:
  explicit ClipLength(float seconds) : _seconds(seconds) {}
  float LengthSecs() const override { return _seconds; }

 private:
  float _seconds;
};

// The exact length from the decoder's sample count; a format that does not report it is
// decoded whole and measured.
double DecodedLengthSecs(std::span<const std::uint8_t> bytes, const MixerSession& session) {
  {
    MemoryReader reader(bytes);  // read by the music until it is freed
    // The 0 leaves the stream with the reader, which must therefore outlive the music.
    if (Mix_Music* music = reader.Get() ? Mix_LoadMUS_RW(reader.Get(), 0) : nullptr) {
      const double length = Mix_MusicDuration(music);
      Mix_FreeMusic(music);
      if (length >= 0) return length;
    }
  }
  // A fresh reader, because the attempt above may have moved the first one's position.
  MemoryReader reader(bytes);
  Mix_Chunk* chunk = reader.Get() ? Mix_LoadWAV_RW(reader.Get(), 0) : nullptr;
  if (!chunk) return -1;
  // SDL_mixer converts the chunk to the output format, so its byte count divides by that format:
  // at 44100 Hz, 2 channels and 2 bytes per sample, 176400 bytes last 1 second.
  const double length =
      chunk->alen / (static_cast<double>(session.FrequencyHz()) * session.Channels() * session.BytesPerSample());
  Mix_FreeChunk(chunk);
  return length;
}

}  // namespace

std::unique_ptr<VirtualAudioDevice> VirtualAudioDevice::Create(std::function<double()> nowSecs) {
  auto session = MixerSession::Open("dummy", 1);
  if (!session) return nullptr;
  return std::unique_ptr<VirtualAudioDevice>(new VirtualAudioDevice(std::move(session), std::move(nowSecs)));
}

VirtualAudioDevice::VirtualAudioDevice(std::unique_ptr<MixerSession> session, std::function<double()> nowSecs)
    : _session(std::move(session)), _nowSecs(std::move(nowSecs)) {}

// Defined here, where MixerSession is a complete type that unique_ptr can delete.
VirtualAudioDevice::~VirtualAudioDevice() = default;

std::shared_ptr<engine::AudioData> VirtualAudioDevice::Decode(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return nullptr;
  const double length = DecodedLengthSecs(bytes, *_session);
  if (length < 0) return nullptr;
  return std::make_shared<ClipLength>(static_cast<float>(length));
}

double VirtualAudioDevice::Now() const { return _paused ? _pausedAt : _nowSecs(); }

double VirtualAudioDevice::PlayedSecs(const Voice& voice) const { return Now() - voice.startSecs; }

// A voice ends after exactly length / pitch seconds: played at [start, start + length / pitch).
// The margin keeps frame times such as 30 * (1 / 60.0) on the right side of the end.
bool VirtualAudioDevice::Playing(const Voice& voice) const {
  constexpr double MARGIN_SECS = 1e-9;
  // Play refuses a pitch of 0 or less, so the division is sound. A 3 second clip at pitch 2 ends
  // after 1.5 seconds.
  return voice.loop || PlayedSecs(voice) < static_cast<double>(voice.data->LengthSecs()) / voice.pitch - MARGIN_SECS;
}

void VirtualAudioDevice::ForgetFinished() {
  std::erase_if(_voices, [this](const auto& entry) { return !Playing(entry.second); });
}

engine::VoiceId VirtualAudioDevice::Play(const std::shared_ptr<engine::AudioData>& data, float volume, float pitch,
                                         bool loop) {
  // 0 means no voice; real ids start at 1.
  if (!data || pitch <= 0) return 0;
  ForgetFinished();
  const engine::VoiceId id = _nextId++;
  // Now() gives a voice started during a pause the frozen time, so the shift on resuming makes it
  // begin at position 0.
  _voices[id] = {data, Now(), pitch, loop, std::clamp(volume, 0.0f, 1.0f)};
  return id;
}

void VirtualAudioDevice::Stop(engine::VoiceId voice) { _voices.erase(voice); }

bool VirtualAudioDevice::IsPlaying(engine::VoiceId voice) const {
  auto it = _voices.find(voice);
  return it != _voices.end() && Playing(it->second);
}

void VirtualAudioDevice::SetVolume(engine::VoiceId voice, float volume) {
  if (auto it = _voices.find(voice); it != _voices.end()) it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

float VirtualAudioDevice::Volume(engine::VoiceId voice) const {
  auto it = _voices.find(voice);
  return it != _voices.end() && Playing(it->second) ? it->second.volume : 0.0f;
}

float VirtualAudioDevice::PositionSecs(engine::VoiceId voice) const {
  auto it = _voices.find(voice);
  if (it == _voices.end()) return 0;
  const Voice& v = it->second;
  const double length = v.data->LengthSecs();
  if (length <= 0) return 0;
  // Clock time times pitch gives clip time: 1.5 seconds at pitch 2 is 3, which on a 2 second clip
  // reads 1 when looping and 2 otherwise.
  const double position = PlayedSecs(v) * v.pitch;
  return static_cast<float>(v.loop ? std::fmod(position, length) : std::min(position, length));
}

void VirtualAudioDevice::SetPaused(bool paused) {
  // A repeated pause would overwrite _pausedAt, and a repeated resume would shift the voices
  // twice.
  if (paused == _paused) return;
  if (paused) {
    _pausedAt = _nowSecs();
  } else {
    const double pausedFor = _nowSecs() - _pausedAt;
    // A voice started at 2, paused at 5 and resumed at 9 now starts at 6, so it has still played 3
    // seconds.
    for (auto& [id, voice] : _voices) voice.startSecs += pausedFor;
  }
  _paused = paused;
}

int VirtualAudioDevice::PlayingCount() const {
  return static_cast<int>(std::count_if(_voices.begin(), _voices.end(), [this](const auto& e) { return Playing(e.second); }));
}

}  // namespace backend
