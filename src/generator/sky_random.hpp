// The generator's own random numbers: SplitMix64, written out here, so a seed gives the
// same numbers with every compiler and standard library. The standard distributions are
// not used: their output may differ between library versions, and a shared seed must
// give the same sky on every machine.
#pragma once

#include <cstdint>

namespace velmora {

class SkyRandom {
  public:
    explicit SkyRandom(std::uint64_t seed) : state(seed) {}

    std::uint64_t next() {
        state += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A number in [0, 1) from the top 53 bits: exact in a double, no rounding up to 1.
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    // A number in [low, high).
    double between(double low, double high) { return low + (high - low) * unit(); }

    // A whole number in [0, count); count must be above 0. The tiny bias of the
    // remainder is of no matter for placing bodies, and the result is the same everywhere.
    std::uint32_t below(std::uint32_t count) { return static_cast<std::uint32_t>(next() % count); }

    bool chance(double probability) { return unit() < probability; }

  private:
    std::uint64_t state;
};

// One stream per seed, difficulty and candidate, well apart: the candidate k of a seed
// does not depend on how many numbers the candidates before it drew.
inline std::uint64_t candidateSeed(std::uint64_t seed, std::uint32_t difficulty,
                                   std::uint32_t candidate) {
    SkyRandom mix(seed);
    SkyRandom second(mix.next() ^ (std::uint64_t{difficulty} << 32 | candidate));
    return second.next();
}

}  // namespace velmora
