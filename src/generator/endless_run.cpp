/*
 * Works out any level of a run directly from its index, without stepping through the levels before
 * it.
 */
#include "generator/endless_run.hpp"

#include <algorithm>

#include "generator/candidate.hpp"
#include "progress/endless_record.hpp"

namespace velmora {

// The endless record refuses a file with a difficulty the generator never makes.
static_assert(highestRecordedDifficulty == highestDifficulty);

EndlessLevel endlessLevelAt(std::uint64_t runSeed, std::uint32_t startDifficulty,
                            std::uint64_t index) {
    const std::uint64_t seeds = highestSeed + 1;
    const std::uint64_t start = std::clamp(startDifficulty, lowestDifficulty, highestDifficulty);
    // Starting at 2, index 7 gives 2 + 7 / 3 = 4.
    const std::uint64_t risen =
        std::min<std::uint64_t>(start + index / levelsPerDifficulty, highestDifficulty);
    // Both terms are reduced before adding, so the sum can't overflow 64 bits and spoil the wrap.
    return {(runSeed % seeds + index % seeds) % seeds, static_cast<std::uint32_t>(risen)};
}

std::string endlessLevelName(EndlessLevel level) {
    return "endless-" + std::to_string(level.seed) + "-" + std::to_string(level.difficulty);
}

}  // namespace velmora
