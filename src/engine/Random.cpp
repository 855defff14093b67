/*
 * Steps a 64-bit linear state and scrambles its previous value into 32-bit draws; the integer and
 * float ranges are built on those draws, so the order of calls decides what each one gets.
 */
#include "engine/Random.h"

#include <random>

#include "engine/Engine.h"

namespace engine {

void Random::Seed(std::uint64_t seed) {
  _state = 0;
  // Odd whatever the seed, as the generator's full period requires.
  _inc = (seed << 1u) | 1u;
  NextUInt();
  _state += 0x853c49e6748fea9bULL ^ seed;
  NextUInt();
}

std::uint32_t Random::NextUInt() {
  const std::uint64_t old = _state;
  _state = old * 6364136223846793005ULL + _inc;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection sampling keeps the distribution uniform.
  const std::uint32_t limit = -span % span;
  std::uint32_t r;
  // With a span of 6 the limit is 4: draws 0 to 3 are thrown away, and the count of the rest
  // divides evenly by 6.
  do r = NextUInt();
  while (r < limit);
  return minInclusive + static_cast<int>(r % span);
}

// 24 bits fit a float exactly.
float Random::Value() { return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

Random& Random::Current() { return Engine::Current().GetRandom(); }

std::uint64_t Random::FreshSeed() {
  std::random_device entropy;
  return static_cast<std::uint64_t>(entropy()) << 32 | entropy();
}

}  // namespace engine
