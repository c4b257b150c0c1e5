/*
 * Draws from one Mersenne Twister, seeded from the random device on first use and restarted by
 * InitState.
 */
#include "engine/math/Random.h"

#include <random>

namespace engine {

namespace {
std::mt19937& generator() {
    static std::mt19937 g{std::random_device{}()};
    return g;
}
} // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Both bounds of the distribution are inclusive, hence the - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(generator());
}

void Random::InitState(std::uint32_t seed) {
    generator().seed(seed);
}

} // namespace engine
