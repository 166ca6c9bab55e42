// One candidate level for a difficulty: the start and the target, and the campaign's ideas
// (heavy planets, moons and their gates, drifting planets, unseen masses, black holes, a
// moving target) in a number and strength that grow with the difficulty. Whether it is a
// good level is for the rules to say; this only draws it from the random numbers.
#pragma once

#include <cstdint>

#include "generator/sky_random.hpp"
#include "levels/level_file.hpp"

namespace velmora {

inline constexpr std::uint32_t lowestDifficulty = 1;
inline constexpr std::uint32_t highestDifficulty = 5;

LevelFile sketchCandidate(SkyRandom& random, std::uint32_t difficulty);

}  // namespace velmora
