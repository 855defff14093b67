/*
 * Decodes whole sound files to planar floats, hands them to the page as audio buffers and plays
 * them through the page's audio context. Two records run side by side: the page's objects under
 * Module.tavimoAudio, reached by integer ids where 0 means none, and the device's own table of
 * voices. Whether a voice still plays and how far it has come are computed from the device's
 * clock, not asked of the page, so a silent voice answers just as an audible one does. StartAudio
 * must succeed first, which is why the constructor calls it.
 */
#include "backend/web/WebAudioDevice.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb_vorbis.h>
#pragma clang diagnostic pop

namespace backend {
namespace {

EM_JS(int, StartAudio, (), {
  const AudioContext = window.AudioContext || window.webkitAudioContext;
  if (!AudioContext) return 0;
  try {
    // `started` counts the voices that were heard (the page's tests read it).
    Module.tavimoAudio = {context: new AudioContext(), buffers: new Map(), voices: new Map(), next: 1, started: 0};
  } catch (error) {
    return 0;
  }
  return 1;
});

// Both calls return promises; a refusal is swallowed here, as it would otherwise surface as an
// unhandled rejection.
EM_JS(void, ResumeAudio, (int running), {
  const audio = Module.tavimoAudio;
  if (!audio) return;
  (running ? audio.context.resume() : audio.context.suspend()).catch(() => {});
});

// An audio buffer of `frames` frames a channel at `rate`, from planar floats; its id, 0 on failure.
EM_JS(int, MakeBuffer, (const float* samples, int frames, int channels, int rate), {
  const audio = Module.tavimoAudio;
  if (!audio) return 0;
  let buffer;
  try {
    buffer = audio.context.createBuffer(channels, frames, rate);
  } catch (error) {
    return 0;
  }
  for (let c = 0; c < channels; ++c) {
    // HEAPF32 is indexed in floats, so the byte address is divided by 4. With 100 frames, channel
    // 1 starts 100 floats after channel 0.
    const start = (samples >> 2) + c * frames;
    buffer.copyToChannel(HEAPF32.subarray(start, start + frames), c);
  }
  const id = audio.next++;
  audio.buffers.set(id, buffer);
  return id;
});

// Drops only the map's reference. A source that is still playing holds its buffer itself, so
// releasing the sound data does not cut the voice off.
EM_JS(void, FreeBuffer, (int id), {
  if (Module.tavimoAudio) Module.tavimoAudio.buffers.delete(id);
});

// Starts a one-shot source node and returns its id, or 0 when the buffer is unknown. `onended`
// fires both when the sound runs out and after a stop, so it is the one place where a voice leaves
// the map.
EM_JS(int, StartVoice, (int bufferId, float volume, float pitch, int loop), {
  const audio = Module.tavimoAudio;
  const buffer = audio && audio.buffers.get(bufferId);
  if (!buffer) return 0;
  const source = audio.context.createBufferSource();
  const gain = audio.context.createGain();
  source.buffer = buffer;
  source.loop = !!loop;
  source.playbackRate.value = pitch;
  gain.gain.value = volume;
  source.connect(gain).connect(audio.context.destination);
  const id = audio.next++;
  source.onended = () => {
    gain.disconnect();
    audio.voices.delete(id);
  };
  audio.voices.set(id, {source, gain});
  source.start();
  audio.started++;
  return id;
});

// An id whose sound has already ended is no longer in the map, and the call does nothing.
EM_JS(void, StopVoice, (int id), {
  const voice = Module.tavimoAudio && Module.tavimoAudio.voices.get(id);
  if (voice) voice.source.stop();
});

EM_JS(void, SetVoiceVolume, (int id, float volume), {
  const voice = Module.tavimoAudio && Module.tavimoAudio.voices.get(id);
  if (voice) voice.gain.gain.value = volume;
});

class WebAudioData final : public engine::AudioData {
 public:
  WebAudioData(int buffer, float lengthSecs) : buffer(buffer), _lengthSecs(lengthSecs) {}
  ~WebAudioData() override { FreeBuffer(buffer); }
  float LengthSecs() const override { return _lengthSecs; }
  const int buffer;

 private:
  float _lengthSecs;
};

struct Pcm {
  std::vector<float> planar;  // channel after channel
  int frames = 0;
  int channels = 0;
  int rate = 0;
};

std::optional<Pcm> DecodeVorbis(std::span<const std::uint8_t> bytes) {
  int channels = 0, rate = 0;
  short* interleaved = nullptr;
  const int frames =
      stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &interleaved);
  if (frames <= 0 || channels <= 0 || rate <= 0) {
    // The samples are allocated by stb_vorbis with malloc and belong to the caller; freeing a null
    // pointer is harmless when decoding gave none.
    std::free(interleaved);
    return std::nullopt;
  }
  Pcm pcm{std::vector<float>(static_cast<size_t>(frames) * static_cast<size_t>(channels)), frames, channels, rate};
  // Regroups the samples by channel, as MakeBuffer expects: L0 R0 L1 R1 becomes L0 L1 R0 R1.
  // Dividing by 32768 maps -32768 to -1.0.
  for (int f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c)
      pcm.planar[static_cast<size_t>(c) * frames + f] = interleaved[static_cast<size_t>(f) * channels + c] / 32768.0f;
  std::free(interleaved);
  return pcm;
}

// Reads a little-endian number of up to 4 bytes, highest byte first: the bytes 0x44 0xAC give
// 0xAC44, or 44100. The caller must have checked that the bytes lie inside `b`.
std::uint32_t Le(std::span<const std::uint8_t> b, size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
  return v;
}

// RIFF WAVE with 8- or 16-bit integer or 32-bit float samples.
std::optional<Pcm> DecodeWav(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  // These stay 0 until a "fmt " chunk is read, so a data chunk that comes before it is refused as
  // unsupported.
  int format = 0, channels = 0, rate = 0, bits = 0;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint32_t length = Le(bytes, at + 4, 4);
    const size_t body = at + 8;
    // Compared by subtraction, since `body + length` could wrap where size_t has 32 bits. The loop
    // condition keeps `body` within the size, so the subtraction cannot wrap.
    if (length > bytes.size() - body) return std::nullopt;
    if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && length >= 16) {
      format = static_cast<int>(Le(bytes, body, 2));
      channels = static_cast<int>(Le(bytes, body + 2, 2));
      rate = static_cast<int>(Le(bytes, body + 4, 4));
      bits = static_cast<int>(Le(bytes, body + 14, 2));
    } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
      const bool supported = (format == 1 && (bits == 8 || bits == 16)) || (format == 3 && bits == 32);
      if (!supported || channels <= 0 || rate <= 0) return std::nullopt;
      const size_t frameBytes = static_cast<size_t>(channels) * static_cast<size_t>(bits / 8);
      // A partial frame at the end is dropped: 16-bit stereo takes 4 bytes a frame, so 10 bytes
      // give 2 frames.
      const int frames = static_cast<int>(length / frameBytes);
      if (frames <= 0) return std::nullopt;
      Pcm pcm{std::vector<float>(static_cast<size_t>(frames) * static_cast<size_t>(channels)), frames, channels, rate};
      for (int f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) {
          const size_t sample = body + static_cast<size_t>(f) * frameBytes + static_cast<size_t>(c) * (bits / 8);
          float v;
          if (bits == 8) {
            // 8-bit WAV samples are unsigned with silence at 128: 0 gives -1.0 and 255 gives about
            // 0.992.
            v = (static_cast<float>(bytes[sample]) - 128.0f) / 128.0f;
          } else if (bits == 16) {
            // The cast to 16 bits brings the sign back: 0xFFFF becomes -1, not 65535.
            v = static_cast<float>(static_cast<std::int16_t>(Le(bytes, sample, 2))) / 32768.0f;
          } else {
            const std::uint32_t raw = Le(bytes, sample, 4);
            std::memcpy(&v, &raw, sizeof v);
          }
          pcm.planar[static_cast<size_t>(c) * frames + f] = v;
        }
      }
      return pcm;
    }
    // RIFF chunks are padded to an even length: after a chunk of 5 bytes the next header starts 6
    // bytes past the body.
    at = body + length + (length & 1);
  }
  return std::nullopt;
}

}  // namespace

WebAudioDevice::WebAudioDevice() : _available(StartAudio() != 0) {}

WebAudioDevice::~WebAudioDevice() {
  for (const auto& [id, voice] : _voices)
    if (voice.sound) StopVoice(voice.sound);
}

// Takes effect once. While paused it only sets the flag, and SetPaused(false) then resumes the
// page's audio.
void WebAudioDevice::Unlock() {
  if (!_available || _unlocked) return;
  _unlocked = true;
  if (!_paused) ResumeAudio(1);
}

// Page time less all the time spent paused. During a pause its starting moment stands in for the
// present: paused at 5000 ms after 1000 ms of earlier pauses, the clock stays at 4.0 s.
double WebAudioDevice::NowSecs() const {
  const double now = _paused ? _pausedSinceMs : emscripten_get_now();
  return (now - _pausedTotalMs) / 1000.0;
}

std::shared_ptr<engine::AudioData> WebAudioDevice::Decode(std::span<const std::uint8_t> bytes) {
  // The minimum of four bytes covers the tag comparison below; whatever does not start with "OggS"
  // is tried as WAV.
  if (!_available || bytes.size() < 4) return nullptr;
  const std::optional<Pcm> pcm = std::memcmp(bytes.data(), "OggS", 4) == 0 ? DecodeVorbis(bytes) : DecodeWav(bytes);
  if (!pcm) return nullptr;
  const int buffer = MakeBuffer(pcm->planar.data(), pcm->frames, pcm->channels, pcm->rate);
  if (!buffer) return nullptr;
  return std::make_shared<WebAudioData>(buffer, static_cast<float>(pcm->frames) / static_cast<float>(pcm->rate));
}

engine::VoiceId WebAudioDevice::Play(const std::shared_ptr<engine::AudioData>& data, float volume, float pitch,
                                     bool loop) {
  // Null data and data of another device both fail the cast and give 0, an id that no voice gets
  // because numbering starts at 1.
  const auto* sound = dynamic_cast<const WebAudioData*>(data.get());
  if (!sound) return 0;
  // The page does not report ended sounds back to this table, so finished voices are swept out at
  // each new Play.
  std::erase_if(_voices, [this](const auto& entry) { return !IsPlaying(entry.first); });
  Voice voice;
  voice.lengthSecs = sound->LengthSecs();
  // The same corrected pitch goes to the page and into the timing; with a pitch of 0 a voice would
  // never reach its end.
  voice.pitch = pitch > 0 ? pitch : 1;
  voice.loop = loop;
  voice.startedSecs = NowSecs();
  // Before the first gesture (or while paused) nothing is heard: the voice only keeps its time.
  if (_unlocked && !_paused) voice.sound = StartVoice(sound->buffer, volume, voice.pitch, loop ? 1 : 0);
  const engine::VoiceId id = _nextVoice++;
  _voices[id] = voice;
  return id;
}

void WebAudioDevice::Forget(engine::VoiceId voice) { _voices.erase(voice); }

void WebAudioDevice::Stop(engine::VoiceId voice) {
  auto it = _voices.find(voice);
  if (it == _voices.end()) return;
  if (it->second.sound) StopVoice(it->second.sound);
  Forget(voice);
}

bool WebAudioDevice::IsPlaying(engine::VoiceId voice) const {
  auto it = _voices.find(voice);
  if (it == _voices.end()) return false;
  const Voice& v = it->second;
  // Elapsed time multiplied by pitch is the amount of sound used up: a 3 s clip at pitch 2 ends
  // after 1.5 s.
  return v.loop || (NowSecs() - v.startedSecs) * v.pitch < v.lengthSecs;
}

void WebAudioDevice::SetVolume(engine::VoiceId voice, float volume) {
  auto it = _voices.find(voice);
  if (it != _voices.end() && it->second.sound) SetVoiceVolume(it->second.sound, volume);
}

float WebAudioDevice::PositionSecs(engine::VoiceId voice) const {
  auto it = _voices.find(voice);
  if (it == _voices.end()) return 0;
  const Voice& v = it->second;
  const double played = (NowSecs() - v.startedSecs) * v.pitch;
  // A looping voice wraps around: 7 s played of a 3 s clip is position 1 s. Other voices are held
  // at their length once they have ended.
  if (v.loop && v.lengthSecs > 0) return static_cast<float>(std::fmod(played, v.lengthSecs));
  return static_cast<float>(std::min<double>(played, v.lengthSecs));
}

void WebAudioDevice::SetPaused(bool paused) {
  if (paused == _paused) return;
  if (paused) {
    _pausedSinceMs = emscripten_get_now();
  } else {
    // Adding the pause's length makes the clock go on from the value it was frozen at, so voices
    // neither jump ahead nor expire during a pause.
    _pausedTotalMs += emscripten_get_now() - _pausedSinceMs;
  }
  _paused = paused;
  if (_unlocked) ResumeAudio(paused ? 0 : 1);
}

}  // namespace backend
