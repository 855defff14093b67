/*
 * Sounds pass from file bytes through a decode queue to sample buffers, then to mixer chunks and
 * channels. One worker opens the output and publishes it through _openingDone; the main thread
 * takes it over in Session(), and another worker drains the queue under _decodeMutex. Until a
 * session is there, Play hands sounds to _timed, which draws its ids from the same counter.
 * Shutdown runs in a fixed order: stop decoding, take the opened result, halt the voices and free
 * their chunks, then close the session.
 */
#include "backend/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "backend/sdl/MixerSession.h"
#include "backend/sdl/WorkerThread.h"
#include "engine/Log.h"

namespace backend {
namespace {

// OGG ("OggS") or RIFF/WAVE: what the mixer reads.
bool LooksLikeSound(std::span<const std::uint8_t> b) {
  auto at = [&](size_t offset, const char* tag) {
    return b.size() >= offset + 4 && std::equal(tag, tag + 4, b.begin() + static_cast<long>(offset));
  };
  // A WAV needs at least 12 bytes to pass: bytes 4 to 7, between the two tags, hold the RIFF size
  // and are not looked at.
  return at(0, "OggS") || (at(0, "RIFF") && at(8, "WAVE"));
}

// Out-of-range volumes are clamped first; 0.5 gives 64 of the mixer's 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// A sound as file bytes until the worker (or the main thread) has decoded it, then as samples
// and, once it is played on the output, a mixer chunk over them.
class SdlAudioDevice::Sound final : public engine::AudioData {
 public:
  enum class State { Waiting, Decoding, Decoded };

  Sound(SdlAudioDevice& device, std::vector<std::uint8_t> fileBytes) : bytes(std::move(fileBytes)), _device(device) {}
  ~Sound() override {
    if (_chunk) Mix_FreeChunk(_chunk);  // the samples are ours, not the chunk's
  }
  // On the main thread only, as Chunk().
  float LengthSecs() const override {
    // The comma expression runs Chunk() for its side effect: ChunkOf writes _lengthSecs, which is
    // then read. A failed decode leaves 0 there, not -1, so it is not tried again.
    if (_lengthSecs < 0) _lengthSecs = _device.Session() ? (Chunk(), _lengthSecs) : _device.SilentLengthOf(*this);
    return std::max(0.0f, _lengthSecs);
  }
  // The chunk to play on the open output; null when the bytes are no sound after all.
  Mix_Chunk* Chunk() const {
    if (!_asked) {
      // Set before the attempt, so a sound that fails is decoded and logged once only.
      _asked = true;
      _chunk = _device.ChunkOf(*this, _lengthSecs);
      if (!_chunk) engine::Log::Error("ERROR: a sound could not be decoded");
    }
    return _chunk;
  }

  // Guarded by the device's `_decodeMutex`; changed by decoding, which a const Chunk() may do.
  mutable State state = State::Waiting;
  mutable std::vector<std::uint8_t> bytes;    // until decoded
  mutable std::vector<std::uint8_t> samples;  // the decoded sound, in the output's format

 private:
  SdlAudioDevice& _device;
  mutable Mix_Chunk* _chunk = nullptr;
  mutable float _lengthSecs = -1;  // not known yet
  mutable bool _asked = false;
};

SdlAudioDevice::SdlAudioDevice(int voices)
    : _voicesToOpen(voices), _timed([start = std::chrono::steady_clock::now()] { return SecondsSince(start); }) {
  // Has to come before the worker starts, since it may change SDL's choice of drivers, which the
  // worker's open then uses.
  MixerSession::LeaveOutAlsaWithoutDevice();
  _opening = StartWorker(&SdlAudioDevice::OpenOnWorker, "audio-open", this);
  if (!_opening) OpenOnWorker(this);  // no thread to be had: open here
}

int SdlAudioDevice::OpenOnWorker(void* device) {
  auto& self = *static_cast<SdlAudioDevice*>(device);
  self._opened.session = MixerSession::OpenDefault(self._voicesToOpen, self._opened.note, self._opened.quitSubsystem);
  if (const MixerSession* session = self._opened.session.get())
    self._format = {session->FrequencyHz(), session->Channels()};
  // Written before _openingDone, because readers look at _silent and _format only after seeing
  // that flag set.
  self._silent = !self._opened.session;
  {
    // The flag is atomic, yet set under the mutex: otherwise the decoder could test its condition,
    // miss the change and the notify, and sleep on.
    std::lock_guard lock(self._decodeMutex);
    self._openingDone = true;
  }
  self._decodeChanged.notify_all();
  return 0;
}

// Decodes the waiting sounds in the order they were loaded, once the output is open (without one
// there is nothing to decode for).
int SdlAudioDevice::DecodeOnWorker(void* device) {
  auto& self = *static_cast<SdlAudioDevice*>(device);
  std::unique_lock lock(self._decodeMutex);
  for (;;) {
    self._decodeChanged.wait(lock, [&] {
      return self._stopDecoding || (self._openingDone && (self._silent || !self._decodeQueue.empty()));
    });
    // Without an output the worker ends and the sounds stay Waiting with their file bytes, from
    // which SilentLengthOf still gets a length.
    if (self._stopDecoding || self._silent) return 0;
    // The queue holds weak pointers, so a sound dropped before its turn is skipped; from here the
    // local pointer keeps it alive through the decode.
    std::shared_ptr<Sound> sound = self._decodeQueue.front().lock();
    self._decodeQueue.pop_front();
    // A state other than Waiting means ChunkOf has already taken this sound on the main thread.
    if (!sound || sound->state != Sound::State::Waiting) continue;
    sound->state = Sound::State::Decoding;
    // Taken out under the lock, so that the decode can run unlocked without touching the sound;
    // the Decoding state keeps ChunkOf from starting a second one.
    const std::vector<std::uint8_t> bytes = std::move(sound->bytes);
    std::vector<std::uint8_t> samples;
    lock.unlock();
    DecodeSound(bytes, self._format, samples, &self._stopDecoding);
    lock.lock();
    sound->samples = std::move(samples);
    sound->state = Sound::State::Decoded;
    // Wakes a main thread that waits in ChunkOf or SilentLengthOf for this very sound.
    self._decodeChanged.notify_all();
  }
}

void SdlAudioDevice::StopDecoding() {
  if (!_decoder) return;
  {
    std::lock_guard lock(_decodeMutex);
    // Also handed to DecodeSound by address, so a decode under way can see it without the lock.
    _stopDecoding = true;
  }
  _decodeChanged.notify_all();
  SDL_WaitThread(_decoder, nullptr);
  _decoder = nullptr;
}

std::optional<bool> SdlAudioDevice::HasOutput() const {
  if (_openingDone) return !_silent;
  // Not final: if the output opens later, the test above answers true from then on.
  if (SecondsSince(_openingSince) >= WAIT_FOR_OUTPUT_SECS) return false;  // none yet: sounds are silent
  return std::nullopt;
}

void SdlAudioDevice::TakeOpened() {
  if (_openedTaken) return;
  _openedTaken = true;
  // The join comes before _opened is read. Called from Session() it is short, as the worker has
  // set its last flag; called while closing it can last as long as the open does.
  if (_opening) SDL_WaitThread(_opening, nullptr);
  _opening = nullptr;
  _session = std::move(_opened.session);
  if (_opened.quitSubsystem) MixerSession::QuitSubsystem();
  if (!_opened.note.empty()) engine::Log::Warning(_opened.note);
  // One slot for each channel, holding the id of the voice on it; 0 means none, which is why ids
  // begin at 1.
  if (_session) _channelOwner.assign(static_cast<size_t>(std::max(0, _session->Voices())), 0);
}

// The calls that need the output come through here, so the first one after the worker is done
// takes the result over. Once closing has begun it gives null although _session still exists, as
// the mixer may no longer be used.
MixerSession* SdlAudioDevice::Session() {
  if (_closing) return nullptr;
  if (!_openedTaken && _openingDone) TakeOpened();
  return _session.get();
}

// Frees every chunk of its own while the mixer still runs (freeing one locks the output).
void SdlAudioDevice::StopVoices() {
  if (!_session) return;
  // Halting comes first: the mixing thread must not read a pitched copy while it is being freed.
  Mix_HaltChannel(-1);
  for (auto& [id, voice] : _voices)
    if (voice.pitched) Mix_FreeChunk(voice.pitched);
  _voices.clear();
}

void SdlAudioDevice::BeginClosing() {
  if (_closing) return;
  StopDecoding();
  TakeOpened();  // waits for the worker if it still opens
  StopVoices();  // their sounds too, where nothing else holds them
  _closing = true;
  if (_session) _session->BeginClosing();
}

SdlAudioDevice::~SdlAudioDevice() {
  // After BeginClosing this returns at once, and destroying _session finishes the close.
  StopDecoding();
  if (!_closing) {
    TakeOpened();
    StopVoices();
  }
}

std::shared_ptr<engine::AudioData> SdlAudioDevice::Decode(std::span<const std::uint8_t> bytes) {
  if (!LooksLikeSound(bytes) || _closing) return nullptr;
  auto sound = std::make_shared<Sound>(*this, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  {
    std::lock_guard lock(_decodeMutex);
    _decodeQueue.push_back(sound);
  }
  // Started with the first sound. If no thread can be had, the next load tries again, and ChunkOf
  // decodes whatever is played meanwhile.
  if (!_decoder) _decoder = StartWorker(&SdlAudioDevice::DecodeOnWorker, "sound-decode", this);
  _decodeChanged.notify_all();
  return sound;
}

Mix_Chunk* SdlAudioDevice::ChunkOf(const Sound& sound, float& lengthSecs) {
  lengthSecs = 0;
  if (!Session()) return nullptr;
  std::unique_lock lock(_decodeMutex);
  if (sound.state == Sound::State::Waiting) {
    // Not begun by the worker: decoded here at once rather than after the sounds before it.
    sound.state = Sound::State::Decoding;
    const std::vector<std::uint8_t> bytes = std::move(sound.bytes);
    lock.unlock();
    std::vector<std::uint8_t> samples;
    DecodeSound(bytes, {_session->FrequencyHz(), _session->Channels()}, samples);
    lock.lock();
    sound.samples = std::move(samples);
    sound.state = Sound::State::Decoded;
  }
  // Passes at once for a sound decoded above or earlier; it blocks only while the worker is in the
  // middle of this one.
  _decodeChanged.wait(lock, [&] { return sound.state == Sound::State::Decoded; });
  if (sound.samples.empty()) return nullptr;
  // The chunk points into the samples without copying them, so the vector must stay unchanged for
  // as long as the chunk lives.
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(sound.samples.data(), static_cast<Uint32>(sound.samples.size()));
  if (!chunk) return nullptr;
  // At 44100 Hz, stereo, 16-bit, this is 176400 bytes a second, so 88200 bytes last half a second.
  const double bytesPerSecond =
      static_cast<double>(_session->FrequencyHz()) * _session->Channels() * _session->BytesPerSample();
  lengthSecs = static_cast<float>(chunk->alen / bytesPerSecond);
  return chunk;
}

float SdlAudioDevice::SilentLengthOf(const Sound& sound) {
  std::unique_lock lock(_decodeMutex);
  // A sound in the worker's hands has neither its bytes nor its samples in place, so that state is
  // waited out.
  _decodeChanged.wait(lock, [&] { return sound.state != Sound::State::Decoding; });
  if (sound.state == Sound::State::Waiting) return static_cast<float>(SoundLengthSecs(sound.bytes));
  const double bytesPerSecond = static_cast<double>(_format.frequencyHz) * _format.channels * 2;
  return static_cast<float>(static_cast<double>(sound.samples.size()) / bytesPerSecond);
}

// Linear resampling of 16-bit frames: `pitch` times faster, so 1 / pitch as long.
Mix_Chunk* SdlAudioDevice::Resampled(const Mix_Chunk& chunk, float pitch, std::vector<std::uint8_t>& samples) {
  const int channels = _session->Channels();
  // On null the caller plays the chunk as it is, without the pitch change.
  if (_session->BytesPerSample() != 2 || channels <= 0) return nullptr;
  const size_t frames = chunk.alen / (2u * static_cast<size_t>(channels));
  const size_t outFrames = static_cast<size_t>(static_cast<double>(frames) / pitch);
  if (frames < 2 || outFrames == 0) return nullptr;
  const auto* in = reinterpret_cast<const Sint16*>(chunk.abuf);
  samples.assign(outFrames * 2 * static_cast<size_t>(channels), 0);
  auto* out = reinterpret_cast<Sint16*>(samples.data());
  for (size_t f = 0; f < outFrames; ++f) {
    // At pitch 1.5, output frame 3 reads position 4.5: halfway between input frames 4 and 5. The
    // clamps keep both indexes within the last frame.
    const double at = std::min(static_cast<double>(f) * pitch, static_cast<double>(frames - 1));
    const size_t i = static_cast<size_t>(at);
    const size_t j = std::min(i + 1, frames - 1);
    const double t = at - static_cast<double>(i);
    for (int c = 0; c < channels; ++c) {
      const double a = in[i * channels + c], b = in[j * channels + c];
      out[f * channels + c] = static_cast<Sint16>(std::lround(a + (b - a) * t));
    }
  }
  return Mix_QuickLoad_RAW(samples.data(), static_cast<Uint32>(samples.size()));
}

engine::VoiceId SdlAudioDevice::Play(const std::shared_ptr<engine::AudioData>& data, float volume, float pitch,
                                     bool loop) {
  auto* clip = dynamic_cast<Sound*>(data.get());
  // A pitch of zero or less has no length, since Resampled divides by it.
  if (!clip || pitch <= 0 || _closing) return 0;
  if (!Session()) {
    // No output (yet): silently, for as long as the sound lasts.
    if (!_timed.Play(_nextId, data, volume, pitch, loop)) return 0;
    return _nextId++;
  }
  if (!clip->Chunk()) return 0;
  Voice voice;
  voice.data = data;
  voice.started = std::chrono::steady_clock::now();
  voice.pitch = pitch;
  voice.loop = loop;
  Mix_Chunk* chunk = clip->Chunk();
  if (std::fabs(pitch - 1.0f) > 1e-3f) {
    voice.pitchedSamples = std::make_unique<std::vector<std::uint8_t>>();
    voice.pitched = Resampled(*chunk, pitch, *voice.pitchedSamples);
    if (voice.pitched) chunk = voice.pitched;
  }
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  // A channel beyond the table has no slot to record its owner, so it is halted and counts as no
  // free voice.
  if (channel < 0 || static_cast<size_t>(channel) >= _channelOwner.size()) {
    if (channel >= 0) Mix_HaltChannel(channel);
    if (voice.pitched) Mix_FreeChunk(voice.pitched);
    const bool busy = channel >= 0 || Mix_Playing(-1) >= _session->Voices();
    engine::Log::Warning(busy ? std::string("Audio: no free voice") : std::string("Audio: cannot play a sound: ") + Mix_GetError());
    return 0;
  }
  Mix_Volume(channel, MixerVolume(volume));
  // A sound started during a pause holds its channel but waits for SetPaused(false) to be heard.
  if (_paused) Mix_Pause(channel);
  // The channel's earlier voice has ended (the mixer only hands out free channels).
  if (engine::VoiceId previous = std::exchange(_channelOwner[static_cast<size_t>(channel)], 0)) Forget(previous);
  voice.channel = channel;
  const engine::VoiceId id = _nextId++;
  _channelOwner[static_cast<size_t>(channel)] = id;
  _voices.emplace(id, std::move(voice));
  return id;
}

const SdlAudioDevice::Voice* SdlAudioDevice::Find(engine::VoiceId id) const {
  auto it = _voices.find(id);
  return it == _voices.end() ? nullptr : &it->second;
}

void SdlAudioDevice::Forget(engine::VoiceId id) {
  auto it = _voices.find(id);
  if (it == _voices.end()) return;
  Voice& voice = it->second;
  // When Play reuses a channel it clears the slot before forgetting the old voice, so this test
  // fails and the new sound is not halted.
  if (_channelOwner[static_cast<size_t>(voice.channel)] == id) {
    Mix_HaltChannel(voice.channel);
    _channelOwner[static_cast<size_t>(voice.channel)] = 0;
  }
  if (voice.pitched) Mix_FreeChunk(voice.pitched);
  _voices.erase(it);
}

void SdlAudioDevice::Stop(engine::VoiceId id) {
  Forget(id);
  _timed.Stop(id);
}

bool SdlAudioDevice::IsPlaying(engine::VoiceId id) const {
  if (_timed.Has(id)) return _timed.IsPlaying(id);
  const Voice* voice = Find(id);
  // An ended voice stays in the map until it is stopped or its channel is reused, so a voice found
  // here still owns the channel asked about.
  return voice && Mix_Playing(voice->channel) != 0;
}

void SdlAudioDevice::SetVolume(engine::VoiceId id, float volume) {
  _timed.SetVolume(id, volume);
  if (const Voice* voice = Find(id)) Mix_Volume(voice->channel, MixerVolume(volume));
}

double SdlAudioDevice::PlayedSecs(const Voice& voice) const {
  const auto now = _paused ? _pausedAt : std::chrono::steady_clock::now();
  // Counted in seconds of the original sound: 3 seconds on the clock at pitch 2 are 6 seconds
  // played.
  return std::chrono::duration<double>(now - voice.started).count() * voice.pitch;
}

float SdlAudioDevice::PositionSecs(engine::VoiceId id) const {
  if (_timed.Has(id)) return _timed.PositionSecs(id);
  const Voice* voice = Find(id);
  if (!voice) return 0;
  const double length = voice->data->LengthSecs();
  const double played = PlayedSecs(*voice);
  if (length <= 0) return 0;
  // With a length of 2.5 and 6 seconds played, a loop stands at 1.0 and a single play at its end,
  // 2.5.
  return static_cast<float>(voice->loop ? std::fmod(played, length) : std::min(played, length));
}

void SdlAudioDevice::SetPaused(bool paused) {
  // A repeated pause must not move _pausedAt, or the time already spent paused would count as
  // played.
  if (paused == _paused) return;
  _timed.SetPaused(paused);
  if (!Session()) {
    if (paused) _pausedAt = std::chrono::steady_clock::now();
    _paused = paused;
    return;
  }
  const auto now = std::chrono::steady_clock::now();
  if (paused) {
    _pausedAt = now;
    Mix_Pause(-1);
  } else {
    // Moves the start by the length of the pause: begun at 10, paused from 12 to 15, a voice now
    // counts from 13.
    for (auto& [id, voice] : _voices) voice.started += now - _pausedAt;
    Mix_Resume(-1);
  }
  _paused = paused;
}

}  // namespace backend
