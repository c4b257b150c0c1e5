#pragma once
// The engine's random source for game code: one generator for the process, seedable so
// that a run (or a test) can be repeated.
#include <cstdint>

namespace engine {

class Random {
  public:
    // A whole number from minInclusive up to but not including maxExclusive; minInclusive
    // when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    static void InitState(std::uint32_t seed);
};

} // namespace engine
