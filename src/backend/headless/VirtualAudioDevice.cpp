/*
 * Stands in for a sound output: voices are timed by TimedVoices on the clock function given to
 * Create, and the mixer session serves only to decode. Decode reduces a clip to its length, and
 * Play registers that clip under a new id, which the other voice calls take. The session is opened
 * before the device exists, because decoding needs an open mixer.
 */
#include "backend/headless/VirtualAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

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
    // The 0 leaves closing the reader to MemoryReader. The fallback below makes its own reader, so
    // it starts at the first byte again.
    if (Mix_Music* music = reader.Get() ? Mix_LoadMUS_RW(reader.Get(), 0) : nullptr) {
      const double length = Mix_MusicDuration(music);
      Mix_FreeMusic(music);
      // A negative duration means the decoder does not know it, and the whole decode below takes
      // over.
      if (length >= 0) return length;
    }
  }
  MemoryReader reader(bytes);
  Mix_Chunk* chunk = reader.Get() ? Mix_LoadWAV_RW(reader.Get(), 0) : nullptr;
  if (!chunk) return -1;
  // The chunk is already in the output format, so bytes divide by bytes per second: at 44100 Hz, 2
  // channels and 2 bytes per sample, 176400 bytes last 1 s.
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
    : _session(std::move(session)), _voices(std::move(nowSecs)) {}

// Defined here, where MixerSession is a complete type; the header only declares it.
VirtualAudioDevice::~VirtualAudioDevice() = default;

std::shared_ptr<engine::AudioData> VirtualAudioDevice::Decode(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return nullptr;
  const double length = DecodedLengthSecs(bytes, *_session);
  if (length < 0) return nullptr;
  return std::make_shared<ClipLength>(static_cast<float>(length));
}

engine::VoiceId VirtualAudioDevice::Play(const std::shared_ptr<engine::AudioData>& data, float volume, float pitch,
                                         bool loop) {
  // The id is used up only when the voice starts. Ids begin at 1, which keeps 0 free to mean
  // failure.
  const engine::VoiceId id = _nextId;
  if (!_voices.Play(id, data, volume, pitch, loop)) return 0;
  ++_nextId;
  return id;
}

void VirtualAudioDevice::Stop(engine::VoiceId voice) { _voices.Stop(voice); }
bool VirtualAudioDevice::IsPlaying(engine::VoiceId voice) const { return _voices.IsPlaying(voice); }
void VirtualAudioDevice::SetVolume(engine::VoiceId voice, float volume) { _voices.SetVolume(voice, volume); }
float VirtualAudioDevice::Volume(engine::VoiceId voice) const { return _voices.Volume(voice); }
float VirtualAudioDevice::PositionSecs(engine::VoiceId voice) const { return _voices.PositionSecs(voice); }
void VirtualAudioDevice::SetPaused(bool paused) { _voices.SetPaused(paused); }
int VirtualAudioDevice::PlayingCount() const { return _voices.PlayingCount(); }

}  // namespace backend
