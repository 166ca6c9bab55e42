/*
 * Checks how an endless run derives each level's seed and difficulty from the run's seed, its
 * starting difficulty and the level's index, and how the pair is put into a name.
 */
#include "generator/endless_run.hpp"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(EndlessRun, SeedsFollowAndDifficultyRises) {
    struct Case {
        std::uint64_t runSeed;
        std::uint32_t startDifficulty;
        std::uint64_t index;
        std::uint64_t seed;
        std::uint32_t difficulty;
    };
    // Difficulty rises by one every three levels and stops at 5: from 1, index 3 gives 2 and index
    // 12 gives 5. Seeds wrap modulo 2^32, so highestSeed - 1 plus 4 is 2.
    const Case cases[] = {
        {7, 1, 0, 7, 1},
        {7, 1, 2, 9, 1},
        {7, 1, 3, 10, 2},
        {7, 1, 12, 19, 5},
        {7, 1, 1000, 1007, 5},
        {7, 4, 3, 10, 5},
        {7, 5, 0, 7, 5},
        // Past the highest seed the seeds wrap round to 0.
        {highestSeed, 2, 1, 0, 2},
        {highestSeed - 1, 2, 4, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.runSeed) + " from " + std::to_string(c.startDifficulty) +
                     ", level " + std::to_string(c.index));
        const EndlessLevel level = endlessLevelAt(c.runSeed, c.startDifficulty, c.index);
        EXPECT_EQ(level.seed, c.seed);
        EXPECT_EQ(level.difficulty, c.difficulty);
    }
}

TEST(EndlessRun, NamesTheLevelBySeedAndDifficulty) {
    EXPECT_EQ(endlessLevelName({7, 1}), "endless-7-1");
    EXPECT_EQ(endlessLevelName({highestSeed, 5}), "endless-4294967295-5");
}

}  // namespace
}  // namespace velmora
