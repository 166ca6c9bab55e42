#include "generator/sky_random.hpp"

#include <gtest/gtest.h>

#include <set>

namespace velmora {
namespace {

// The generator's numbers are its own, so a seed shares a sky between machines: the first
// outputs of SplitMix64 from seed 0 are the published ones.
TEST(SkyRandom, GivesTheKnownSequence) {
    SkyRandom random(0);
    EXPECT_EQ(random.next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(random.next(), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(random.next(), 0x06C45D188009454Full);
}

TEST(SkyRandom, StaysInsideItsRanges) {
    SkyRandom random(42);
    for (int i = 0; i < 10000; ++i) {
        const double unit = random.unit();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
        const double between = random.between(-3.0, 5.0);
        ASSERT_GE(between, -3.0);
        ASSERT_LT(between, 5.0);
        ASSERT_LT(random.below(7), 7u);
    }
}

// Neighbouring seeds, difficulties and candidates start streams of their own.
TEST(SkyRandom, CandidateStreamsDiffer) {
    std::set<std::uint64_t> seeds;
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        for (std::uint32_t difficulty = 1; difficulty <= 5; ++difficulty) {
            for (std::uint32_t candidate = 0; candidate < 20; ++candidate)
                seeds.insert(candidateSeed(seed, difficulty, candidate));
        }
    }
    EXPECT_EQ(seeds.size(), 20u * 5u * 20u);
    EXPECT_EQ(candidateSeed(7, 3, 2), candidateSeed(7, 3, 2));
}

}  // namespace
}  // namespace velmora
