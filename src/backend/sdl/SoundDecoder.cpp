/*
 * Turns the bytes of a sound file held in memory into 16-bit samples of a requested rate and
 * channel count, or measures how long the sound lasts. The first four bytes choose the road:
 * "OggS" goes to libvorbisfile through callbacks over a memory cursor, anything else to SDL's WAV
 * loader. Either road yields raw samples and an SDL_AudioSpec describing them, from which
 * DecodeSound sets up one conversion and then trims the result to whole frames.
 */
#include "backend/sdl/SoundDecoder.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "backend/sdl/MemoryReader.h"

namespace backend {
namespace {

// The file bytes as libvorbisfile reads them.
struct MemoryFile {
  std::span<const std::uint8_t> bytes;
  // Stays between 0 and bytes.size(): Read takes no more than is left and Seek refuses targets
  // outside, so the subtraction in Read cannot wrap.
  size_t at = 0;
};

size_t Read(void* out, size_t size, size_t count, void* source) {
  auto& file = *static_cast<MemoryFile*>(source);
  // Counts whole items as fread does: with 10 bytes left, size 4 and count 5 give 2 items, and 8
  // bytes are copied. At the end it gives 0.
  const size_t n = size == 0 ? 0 : std::min(count, (file.bytes.size() - file.at) / size);
  std::memcpy(out, file.bytes.data() + file.at, n * size);
  file.at += n * size;
  return n;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
  auto& file = *static_cast<MemoryFile*>(source);
  const ogg_int64_t base = whence == SEEK_CUR ? static_cast<ogg_int64_t>(file.at)
                           : whence == SEEK_END ? static_cast<ogg_int64_t>(file.bytes.size())
                                                : 0;
  const ogg_int64_t to = base + offset;
  // The end itself is a valid position, since libvorbisfile seeks there and asks Tell for the
  // file's size.
  if (to < 0 || to > static_cast<ogg_int64_t>(file.bytes.size())) return -1;
  file.at = static_cast<size_t>(to);
  return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->at); }

bool IsOgg(std::span<const std::uint8_t> b) { return b.size() >= 4 && std::memcmp(b.data(), "OggS", 4) == 0; }

// An OGG Vorbis stream opened over `file`; false when it is none.
bool OpenVorbis(MemoryFile& file, OggVorbis_File& vorbis) {
  // There is no close callback: the bytes belong to the caller, and ov_clear frees only the
  // decoder's own state.
  const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
  return ov_open_callbacks(&file, &vorbis, nullptr, 0, callbacks) == 0;
}

// The whole stream as interleaved 16-bit samples of its own rate and channel count.
bool DecodeVorbis(std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>& pcm, SDL_AudioSpec& spec,
                  const std::atomic<bool>* cancelled) {
  MemoryFile file{bytes};
  OggVorbis_File vorbis;
  if (!OpenVorbis(file, vorbis)) return false;
  const vorbis_info* info = ov_info(&vorbis, -1);
  if (!info || info->channels <= 0 || info->rate <= 0) {
    ov_clear(&vorbis);
    return false;
  }
  spec.freq = static_cast<int>(info->rate);
  spec.channels = static_cast<Uint8>(std::min(info->channels, 8));
  spec.format = AUDIO_S16SYS;
  const ogg_int64_t frames = ov_pcm_total(&vorbis, -1);
  // Two bytes per sample: 44100 stereo frames take 176400 bytes. When the total is unknown
  // (negative) or zero, the buffer starts at 64 KB and grows in the loop.
  pcm.resize(frames > 0 ? static_cast<size_t>(frames) * static_cast<size_t>(info->channels) * 2 : 65536);
  size_t used = 0;
  constexpr int BIG_ENDIAN_SAMPLES = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
  while (!(cancelled && cancelled->load(std::memory_order_relaxed))) {
    // Even a correctly sized buffer is full after the last sample, and the read that reports the
    // end still needs room, so it grows once more.
    if (pcm.size() - used < 4096) pcm.resize(pcm.size() * 2);
    int section = 0;
    const long n = ov_read(&vorbis, reinterpret_cast<char*>(pcm.data() + used), static_cast<int>(pcm.size() - used),
                           BIG_ENDIAN_SAMPLES, 2, 1, &section);
    if (n == OV_HOLE) continue;  // a gap in the data: the stream goes on after it
    if (n <= 0) break;           // the end, or damage from which nothing more is read
    used += static_cast<size_t>(n);
  }
  ov_clear(&vorbis);
  pcm.resize(used);
  // A cancelled decode may leave part of the sound in `pcm`; returning false makes DecodeSound
  // drop it.
  return used > 0 && !(cancelled && cancelled->load());
}

bool DecodeWav(std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>& pcm, SDL_AudioSpec& spec) {
  MemoryReader reader(bytes);
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!reader.Get() || !SDL_LoadWAV_RW(reader.Get(), 0, &spec, &buffer, &length)) return false;
  pcm.assign(buffer, buffer + length);
  SDL_FreeWAV(buffer);
  return length > 0;
}

}  // namespace

bool DecodeSound(std::span<const std::uint8_t> bytes, const SoundFormat& format, std::vector<std::uint8_t>& samples,
                 const std::atomic<bool>* cancelled) {
  // Emptied first, so that every early return leaves no old samples behind.
  samples.clear();
  std::vector<std::uint8_t> pcm;
  SDL_AudioSpec spec{};
  if (!(IsOgg(bytes) ? DecodeVorbis(bytes, pcm, spec, cancelled) : DecodeWav(bytes, pcm, spec))) return false;
  // Converted whole in one buffer (SDL's audio stream would keep back its last few milliseconds).
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, static_cast<Uint8>(format.channels),
                        format.frequencyHz) < 0)
    return false;
  if (cvt.needed) {
    cvt.len = static_cast<int>(pcm.size());
    // SDL converts in place and needs len * len_mult bytes to work in. The pointer is taken only
    // after the resize, which may move the storage.
    pcm.resize(pcm.size() * static_cast<size_t>(cvt.len_mult));
    cvt.buf = pcm.data();
    if (SDL_ConvertAudio(&cvt) != 0) return false;
    pcm.resize(static_cast<size_t>(cvt.len_cvt));
  }
  const size_t frameBytes = 2 * static_cast<size_t>(format.channels);
  // Integer division drops an incomplete last frame: stereo frames are 4 bytes, so 4099 bytes
  // become 4096.
  pcm.resize(pcm.size() / frameBytes * frameBytes);
  samples = std::move(pcm);
  return !samples.empty();
}

double SoundLengthSecs(std::span<const std::uint8_t> bytes) {
  if (IsOgg(bytes)) {
    MemoryFile file{bytes};
    OggVorbis_File vorbis;
    if (!OpenVorbis(file, vorbis)) return -1;
    const double length = ov_time_total(&vorbis, -1);
    ov_clear(&vorbis);
    return length >= 0 ? length : -1;
  }
  std::vector<std::uint8_t> pcm;
  SDL_AudioSpec spec{};
  if (!DecodeWav(bytes, pcm, spec)) return -1;
  // For 44100 Hz, stereo and 16 bits this is 176400 bytes per second, so 88200 bytes last 0.5
  // seconds.
  const double bytesPerSecond = static_cast<double>(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
  return bytesPerSecond > 0 ? static_cast<double>(pcm.size()) / bytesPerSecond : -1;
}

}  // namespace backend
