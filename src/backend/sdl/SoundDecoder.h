#pragma once
// A whole sound file (OGG Vorbis or WAV) decoded into 16-bit samples at the sound output's rate
// and channel count, ready for the mixer. It keeps no state between calls, so a worker thread
// can decode while the main thread plays: unlike the mixer's own loader, which holds the output
// locked while it decodes (the sounds playing meanwhile stall) and, on an output with short
// mixing passes (SDL's dummy driver), gives up after its first pass with an empty sound.
#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace backend {

struct SoundFormat {
  int frequencyHz = 44100;
  int channels = 2;
};

// False when the bytes are no sound it can decode, or when `cancelled` turned true meanwhile;
// `samples` then is empty.
bool DecodeSound(std::span<const std::uint8_t> bytes, const SoundFormat& format, std::vector<std::uint8_t>& samples,
                 const std::atomic<bool>* cancelled = nullptr);
// The length the file gives itself, in seconds, without decoding it (a WAV file is read whole);
// negative for bytes that are no sound.
double SoundLengthSecs(std::span<const std::uint8_t> bytes);

}  // namespace backend
