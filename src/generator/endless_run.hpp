// The levels of an endless run: from one seed, level after level of rising difficulty, the
// same on every machine, so a run can be shared by its seed.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Seeds a player can give: what fits in 32 bits, short enough to read out.
inline constexpr std::uint64_t highestSeed = 4294967295u;
// Levels played at each difficulty before the next one; from 5 on it stays.
inline constexpr std::uint32_t levelsPerDifficulty = 3;

struct EndlessLevel {
    std::uint64_t seed = 0;
    std::uint32_t difficulty = 1;
};

// The index-th level (from 0) of the run that starts at that seed and difficulty: the
// seeds follow one another (wrapping after the highest), the difficulty rises by one
// every levelsPerDifficulty levels up to 5.
EndlessLevel endlessLevelAt(std::uint64_t runSeed, std::uint32_t startDifficulty,
                            std::uint64_t index);

// "endless-SEED-D": the level's name in the game and the tool.
std::string endlessLevelName(EndlessLevel level);

}  // namespace velmora
