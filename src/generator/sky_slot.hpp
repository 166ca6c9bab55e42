// Where a seed's sky stands before anything else is drawn: the cells of its start and its
// target, and the idea it tries first. The seeds of a difficulty take the slots one each, in
// a shuffled order, so the first slotCount() seeds (more than a thousand) never share one; a
// sky only moves its ends within their cells, so no two of them are near-copies.
//
// Near-copies: two skies whose starts lie less than nearCopyDistance apart and whose targets
// do too, whatever else they hold. Cells are cellSpacing apart and an end moves at most
// cellJitter along each axis from its cell's centre, so two skies of different slots are at
// least cellSpacing - 2 * sqrt(2) * cellJitter (41.7) apart at one end.
#pragma once

#include <cstdint>
#include <vector>

#include "generator/sky_idea.hpp"
#include "world/math.hpp"

namespace velmora {

inline constexpr float cellSpacing = 70.0f;
inline constexpr float cellJitter = 10.0f;
inline constexpr float nearCopyDistance = 40.0f;
// The ends' centres, at least this far apart (the rule asks 400; jitter takes up to 29).
inline constexpr float slotEndsApart = 440.0f;
// Every start and target keeps this far (its radius and the target's flag) clear of the
// screen's edges and of the HUD's boxes, wherever it moves within its cell.
inline constexpr float startReach = 38.0f;
inline constexpr float targetReach = 30.0f + 32.0f;

// Candidates of a seed tried on one idea before the next of the difficulty's list.
inline constexpr std::uint32_t candidatesPerIdea = 40;

struct SkySlot {
    // The idea tried first; candidate k tries ideaOf(slot, k, difficulty).
    std::uint32_t firstIdea = 0;
    Vec2 start{0.0f, 0.0f};
    Vec2 target{0.0f, 0.0f};
    bool operator==(const SkySlot&) const = default;
};

// The slots of a difficulty, and the one a seed takes.
std::size_t slotCount(std::uint32_t difficulty);
SkySlot slotFor(std::uint64_t seed, std::uint32_t difficulty);
SkyIdea ideaOf(const SkySlot& slot, std::uint32_t candidate, std::uint32_t difficulty);

// The cells a start or a target may take: clear of the screen's edges and of every HUD box at
// the largest text size by their reach plus the jitter.
const std::vector<Vec2>& startCells();
const std::vector<Vec2>& targetCells();

struct SkyEnds {
    Vec2 start;
    Vec2 target;
};
bool nearCopies(const SkyEnds& a, const SkyEnds& b);

}  // namespace velmora
