/*
 * Deals each seed a start cell, a target cell and a first idea without a random draw, so the same
 * seed and difficulty give the same slot. cellsClearBy lays the grid, pairs joins the starts and
 * targets that lie far enough apart, and slotFor steps through that list with a stride that shares
 * no factor with its length. The tables are built on first use and kept.
 */
#include "generator/sky_slot.hpp"

#include <array>
#include <cmath>
#include <numeric>

#include "rules/hud_boxes.hpp"
#include "world/units.hpp"

namespace velmora {
namespace {

std::vector<Vec2> cellsClearBy(float reach) {
    // An end may shift by the jitter along both axes, so the room it needs grows by the diagonal:
    // 38 + 14.1 = 52.1 for a start, which rules out the first column at 45 and the first row at
    // 50.
    const float corner = reach + cellJitter * std::sqrt(2.0f);
    const std::vector<Rect> hud = hudKeepOut(hud_box::longestGeneratedName, true, largestTextSize);
    std::vector<Vec2> cells;
    for (float y = 50.0f; y < screenHeight; y += cellSpacing) {
        for (float x = 45.0f; x < screenWidth; x += cellSpacing) {
            if (x - corner < 0.0f || x + corner > screenWidth || y - corner < 0.0f ||
                y + corner > screenHeight)
                continue;
            bool clear = true;
            for (const Rect& box : hud) clear = clear && !box.overlapsDisc(x, y, corner);
            if (clear)
                cells.push_back({x, y});
        }
    }
    return cells;
}

struct Pair {
    std::uint32_t start;
    std::uint32_t target;
};

const std::vector<Pair>& pairs() {
    static const std::vector<Pair> all = [] {
        std::vector<Pair> list;
        const auto& starts = startCells();
        const auto& targets = targetCells();
        for (std::uint32_t s = 0; s < starts.size(); ++s) {
            for (std::uint32_t t = 0; t < targets.size(); ++t) {
                if (length(targets[t] - starts[s]) >= slotEndsApart)
                    list.push_back({s, t});
            }
        }
        return list;
    }();
    return all;
}

// A step through the slots that visits each once before any twice.
std::uint64_t strideFor(std::size_t count) {
    static constexpr std::array<std::uint64_t, 6> primes = {2654435761u, 40503u,   7919u,
                                                            104729u,     1299709u, 15485863u};
    // A common factor would lead back too soon: a stride of 4 over 10 slots reaches only 0, 4, 8,
    // 2 and 6.
    for (const std::uint64_t p : primes) {
        if (std::gcd(p, std::uint64_t{count}) == 1)
            return p;
    }
    return 1;
}

}  // namespace

const std::vector<Vec2>& startCells() {
    static const std::vector<Vec2> cells = cellsClearBy(startReach);
    return cells;
}

const std::vector<Vec2>& targetCells() {
    static const std::vector<Vec2> cells = cellsClearBy(targetReach);
    return cells;
}

// The pairs are the same for every difficulty.
std::size_t slotCount(std::uint32_t) {
    return pairs().size();
}

SkySlot slotFor(std::uint64_t seed, std::uint32_t difficulty) {
    const std::uint64_t count = slotCount(difficulty);
    // A different start for each difficulty, so a seed's skies differ between them.
    const std::uint64_t offset = 7777u * difficulty;
    // Taking the seed's remainder first keeps the product from wrapping at 64 bits, which could
    // give two neighbouring seeds one slot. A seed and that seed plus count share a slot.
    const std::uint64_t slot = ((seed % count) * strideFor(count) + offset) % count;
    const Pair& pair = pairs()[slot];
    // The ideas are dealt round the seeds, each difficulty's list in turn.
    const auto first =
        static_cast<std::uint32_t>((seed + difficulty) % ideasFor(difficulty).size());
    return {first, startCells()[pair.start], targetCells()[pair.target]};
}

SkyIdea ideaOf(const SkySlot& slot, std::uint32_t candidate, std::uint32_t difficulty) {
    const std::span<const SkyIdea> ideas = ideasFor(difficulty);
    // With five ideas and firstIdea 3, candidates 0 to 39 try index 3, 40 to 79 index 4, and 80
    // wraps to index 0.
    return ideas[(slot.firstIdea + candidate / candidatesPerIdea) % ideas.size()];
}

bool nearCopies(const SkyEnds& a, const SkyEnds& b) {
    return length(a.start - b.start) < nearCopyDistance &&
           length(a.target - b.target) < nearCopyDistance;
}

}  // namespace velmora
