#pragma once
// The engine's random generator (PCG32): the same seed gives the same sequence on every
// platform, so seeded runs and tests repeat exactly.
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint32_t NextUInt();
  // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  float Value();  // [0, 1]

  // The running engine's generator.
  static Random& Current();
  // A seed drawn from the system's entropy source, different at every call.
  static std::uint64_t FreshSeed();

 private:
  std::uint64_t _state = 0;
  std::uint64_t _inc = 0;
};

}  // namespace engine
