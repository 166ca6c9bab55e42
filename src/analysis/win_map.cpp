/*
 * Plays every aim of a level into a WinMap and sums the map up. playWinMap() numbers the aims with
 * aimAt() and hands them to playPlainBatch(), whose results land in the map through aimCellOf().
 * summarize() then works from the stored cells alone: it counts wins, groups touching ones and
 * runs the aim search with lookups in place of flights.
 */
#include "analysis/win_map.hpp"

#include <algorithm>

#include "analysis/aim_pool.hpp"
#include "analysis/plain_batch.hpp"

namespace velmora {
namespace {

constexpr std::uint32_t coarseAngles = angleSteps / 10;
constexpr std::uint32_t coarseAims = coarseAngles * speedSteps;
constexpr std::uint32_t fineAnglesPerSpeed = angleSteps - coarseAngles;

// The i-th aim of the playing order: whole degrees first, then the tenths between.
PlainAim aimAt(std::uint32_t i) {
    // Whole degrees come first at all speeds, so a batch cut short still tends to cover the whole
    // range coarsely. With 360 coarse angles, i = 725 gives angle 50 at two tenths above the
    // lowest speed.
    if (i < coarseAims)
        return {(i % coarseAngles) * 10, lowestSpeedTenths + i / coarseAngles};
    const std::uint32_t j = i - coarseAims;
    const std::uint32_t k = j % fineAnglesPerSpeed;
    // Each degree has nine tenths between it and the next, and the + 1 steps over the whole degree
    // already played: k = 0 gives 1, k = 8 gives 9 and k = 9 gives 11.
    return {(k / 9) * 10 + k % 9 + 1, lowestSpeedTenths + j / fineAnglesPerSpeed};
}

// Never gives NotPlayed, so a cell in that state has had no result recorded; the completeness
// check in playWinMap() rests on this.
AimState stateOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::Won:
            return AimState::Won;
        case Outcome::Lost:
            return AimState::Lost;
        case Outcome::SignalLost:
            return AimState::SignalLost;
        case Outcome::Flying:
            return AimState::Flying;
    }
    return AimState::Flying;
}

struct Patches {
    std::uint32_t count = 0;
    std::uint32_t largest = 0;
};

// Groups of touching winning aims, by a union of sets over the grid: how many, and the
// aims of the largest.
Patches countWindows(const WinMap& map) {
    std::vector<std::uint32_t> parent(aimCount);
    for (std::uint32_t i = 0; i < aimCount; ++i) parent[i] = i;
    const auto find = [&](std::uint32_t i) {
        while (parent[i] != i) {
            // Points each visited cell at its grandparent, which keeps later walks to the root
            // short.
            parent[i] = parent[parent[i]];
            i = parent[i];
        }
        return i;
    };
    const auto wins = [&](std::uint32_t a, std::uint32_t s) {
        return map.at(a, s).state == AimState::Won;
    };
    const auto id = [](std::uint32_t a, std::uint32_t s) {
        return (s - lowestSpeedTenths) * angleSteps + a;
    };
    std::uint32_t groups = 0;
    for (std::uint32_t s = lowestSpeedTenths; s <= highestSpeedTenths; ++s) {
        for (std::uint32_t a = 0; a < angleSteps; ++a) {
            if (!wins(a, s))
                continue;
            // Counted before its neighbours are joined. The unsigned count may wrap for a moment
            // when two unions follow one win, and comes right as those neighbours are visited.
            ++groups;
            const auto join = [&](std::uint32_t b, std::uint32_t t) {
                if (!wins(b, t))
                    return;
                const std::uint32_t x = find(id(a, s));
                const std::uint32_t y = find(id(b, t));
                if (x != y) {
                    parent[x] = y;
                    --groups;
                }
            };
            join((a + 1) % angleSteps, s);
            if (s < highestSpeedTenths)
                join(a, s + 1);
        }
    }
    // Sizes are taken in a second walk because roots are final only after the last union; counting
    // earlier would split a group's size among roots that later merge.
    std::vector<std::uint32_t> sizes(aimCount, 0);
    std::uint32_t largest = 0;
    for (std::uint32_t s = lowestSpeedTenths; s <= highestSpeedTenths; ++s) {
        for (std::uint32_t a = 0; a < angleSteps; ++a) {
            if (wins(a, s))
                largest = std::max(largest, ++sizes[find(id(a, s))]);
        }
    }
    return {groups, largest};
}

}  // namespace

AimCell aimCellOf(const AttemptResult& result) {
    return {stateOf(result.outcome), result.hit, result.ticks};
}

WinMap playWinMap(const Level& level, const SolveOptions& options) {
    const AttemptRunner runner(level);
    return playWinMap(runner, options);
}

WinMap playWinMap(const AttemptRunner& runner, const SolveOptions& options) {
    WinMap map;
    const bool finished = playPlainBatch(
        runner, aimCount,
        [](std::size_t i) {
            const PlainAim aim = aimAt(static_cast<std::uint32_t>(i));
            return PlainAim{aim.angleTenths, aim.speedTenths};
        },
        options.maxTicks,
        [&map](std::size_t i, const AttemptResult& result) {
            const PlainAim aim = aimAt(static_cast<std::uint32_t>(i));
            map.at(aim.angleTenths, aim.speedTenths) = aimCellOf(result);
        },
        {options.search.threads, options.search.stop, options.search.work}, options.strays);
    // A deadline that passes just after the last aim still leaves a complete map.
    map.complete = finished;
    // Runs only when the batch reports a stop. The first unplayed aim ends it, and complete turns
    // true only at the last index, i + 1 == aimCount.
    for (std::uint32_t i = 0; !map.complete && i < aimCount; ++i) {
        const PlainAim aim = aimAt(i);
        if (map.at(aim.angleTenths, aim.speedTenths).state == AimState::NotPlayed)
            break;
        map.complete = i + 1 == aimCount;
    }
    return map;
}

WinMapSummary summarize(const WinMap& map) {
    WinMapSummary summary;
    for (std::uint32_t s = lowestSpeedTenths; s <= highestSpeedTenths; ++s) {
        for (std::uint32_t a = 0; a < angleSteps; ++a) {
            const AimState state = map.at(a, s).state;
            // In an incomplete map an unplayed aim is left out here and counts as no win in the
            // figures below.
            summary.played += state != AimState::NotPlayed ? 1 : 0;
            summary.won += state == AimState::Won ? 1 : 0;
        }
    }
    const Patches patches = countWindows(map);
    summary.windows = patches.count;
    summary.largestPatch = patches.largest;
    // The search itself picks the widest window, so its tie rules are solve's.
    const AimTrial fromMap = [&map](std::uint32_t angleTenths,
                                    std::uint32_t speedTenths) -> std::optional<std::uint32_t> {
        const AimCell& cell = map.at(angleTenths, speedTenths);
        if (cell.state != AimState::Won)
            return std::nullopt;
        return cell.ticks;
    };
    summary.widest = searchAims(fromMap, 1);
    const AimTrial wholeSpeeds = [&fromMap](
                                     std::uint32_t angleTenths,
                                     std::uint32_t speedTenths) -> std::optional<std::uint32_t> {
        // Tenths between whole speeds are answered as if they did not win: 50 is looked up, 57 is
        // not. The widest window found is then one at a whole speed.
        if (speedTenths % 10 != 0)
            return std::nullopt;
        return fromMap(angleTenths, speedTenths);
    };
    summary.widestAtWholeSpeeds = searchAims(wholeSpeeds, 1);
    return summary;
}

}  // namespace velmora
