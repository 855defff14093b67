#pragma once
// A PCM WAV file in memory, for tests that need a sound of an exact length.
#include <cstdint>
#include <cstring>
#include <vector>

namespace backend_tests {

inline std::vector<std::uint8_t> WavBytes(int frames, int rateHz, int channels = 1) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * channels * 2);
  std::vector<std::uint8_t> wav(44 + dataBytes, 0);
  auto put32 = [&](size_t at, std::uint32_t v) { std::memcpy(&wav[at], &v, 4); };
  auto put16 = [&](size_t at, std::uint16_t v) { std::memcpy(&wav[at], &v, 2); };
  std::memcpy(&wav[0], "RIFF", 4);
  put32(4, 36 + dataBytes);
  std::memcpy(&wav[8], "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);  // PCM
  put16(22, static_cast<std::uint16_t>(channels));
  put32(24, static_cast<std::uint32_t>(rateHz));
  put32(28, static_cast<std::uint32_t>(rateHz * channels * 2));
  put16(32, static_cast<std::uint16_t>(channels * 2));
  put16(34, 16);
  std::memcpy(&wav[36], "data", 4);
  put32(40, dataBytes);
  return wav;
}

}  // namespace backend_tests
