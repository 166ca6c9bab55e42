/*
 * Rates a level by flying aims and counting the fair wins. An AimBook keeps each outcome in a
 * table, so countWins can go over a coarse aimGrid and later questions reuse what it played;
 * rateSky plays the whole map in one go and uses no book. playAll splits the unplayed aims into
 * groups, and fairWinsAt flies each group and fills the table. knownWin only reads, so an aim has
 * to be played before a false from it means a loss.
 */
#include "generator/sky_rating.hpp"

#include <algorithm>
#include <array>

#include "analysis/aim_pool.hpp"
#include "analysis/win_map.hpp"
#include "generator/fair_win.hpp"

namespace velmora {
namespace {

// A cell holds one of these two marks or, for a win, its ticks, 0 or more, so the sign alone tells
// a win from the rest.
constexpr std::int32_t unknownAim = -2;
constexpr std::int32_t lostAim = -1;
constexpr std::uint32_t bookSpeeds = highestSpeedTenths - lowestSpeedTenths + 1;

}  // namespace

// The runner is kept by reference and must outlive the book.
AimBook::AimBook(const AttemptRunner& runner)
    : plays(runner), cells(std::size_t{bookSpeeds} * angleSteps, unknownAim) {}

std::int32_t& AimBook::cell(std::uint32_t angleTenths, std::uint32_t speedTenths) {
    // One row of angles for each speed: 90.0 degrees at speed 1.5 is (15 - 10) * 3600 + 900 = cell
    // 18900. Both values must be in range, as an angle of 3600 would land in the next speed's row.
    return cells[std::size_t{speedTenths - lowestSpeedTenths} * angleSteps + angleTenths];
}

bool AimBook::knownWin(std::uint32_t angleTenths, std::uint32_t speedTenths) const {
    return cells[std::size_t{speedTenths - lowestSpeedTenths} * angleSteps + angleTenths] >= 0;
}

void AimBook::fairWinsAt(std::span<const PlainAim> aims,
                         std::span<std::optional<std::uint32_t>> ticks,
                         const RatingOptions& options) {
    std::array<PlainAim, aimGroupSize> unplayed;
    std::array<std::optional<std::uint32_t>, aimGroupSize> played;
    for (std::size_t first = 0; first < aims.size(); first += aimGroupSize) {
        const std::size_t n = std::min(aimGroupSize, aims.size() - first);
        std::size_t count = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const PlainAim aim = aims[first + i];
            if (cell(aim.angleTenths, aim.speedTenths) == unknownAim)
                unplayed[count++] = aim;
        }
        if (count > 0) {
            fairWins(plays, std::span(unplayed).first(count), std::span(played).first(count));
            for (std::size_t i = 0; i < count; ++i) {
                cell(unplayed[i].angleTenths, unplayed[i].speedTenths) =
                    played[i] ? static_cast<std::int32_t>(*played[i]) : lostAim;
            }
            // Relaxed is enough for a running total that orders no other data.
            if (options.played != nullptr)
                options.played->fetch_add(count, std::memory_order_relaxed);
        }
        // Read back through the table, so aims known before and aims just played alike land in the
        // caller's order.
        for (std::size_t i = 0; i < n; ++i) {
            const std::int32_t known =
                cell(aims[first + i].angleTenths, aims[first + i].speedTenths);
            ticks[first + i] =
                known >= 0 ? std::optional(static_cast<std::uint32_t>(known)) : std::nullopt;
        }
    }
}

bool AimBook::playAll(const std::vector<Aim>& aims, const RatingOptions& options) {
    std::vector<PlainAim> unplayed;
    for (const Aim& aim : aims) {
        if (cell(aim.angleTenths, aim.speedTenths) == unknownAim)
            unplayed.push_back({aim.angleTenths, aim.speedTenths});
    }
    // Each aim's cell is written by one thread only, and read after the batch is joined.
    const std::size_t groups = (unplayed.size() + aimGroupSize - 1) / aimGroupSize;
    return playBatch(groups,
                     [&](std::size_t g) {
                         const std::size_t first = g * aimGroupSize;
                         // The last group takes what is left: in groups of 8, 20 aims would make
                         // 8, 8 and 4.
                         const std::size_t n = std::min(aimGroupSize, unplayed.size() - first);
                         std::array<std::optional<std::uint32_t>, aimGroupSize> ticks;
                         fairWinsAt(std::span(unplayed).subspan(first, n),
                                    std::span(ticks).first(n), options);
                     },
                     {options.threads, options.stop, nullptr});
}

// Both steps must be above 0, or the loops never end. Steps of 10 and 5 give 360 angles at 13
// speeds, 4,680 aims.
std::vector<AimBook::Aim> aimGrid(std::uint32_t angleStepTenths, std::uint32_t speedStepTenths) {
    std::vector<AimBook::Aim> aims;
    for (std::uint32_t s = lowestSpeedTenths; s <= highestSpeedTenths; s += speedStepTenths) {
        for (std::uint32_t a = 0; a < angleSteps; a += angleStepTenths) aims.push_back({a, s});
    }
    return aims;
}

std::optional<std::uint32_t> countWins(AimBook& book, const std::vector<AimBook::Aim>& aims,
                                       const RatingOptions& options) {
    // A batch cut short leaves aims unplayed, and knownWin would pass those off as losses, so
    // there is no count at all.
    if (!book.playAll(aims, options))
        return std::nullopt;
    std::uint32_t wins = 0;
    for (const AimBook::Aim& aim : aims) wins += book.knownWin(aim.angleTenths, aim.speedTenths);
    return wins;
}

double SkyRating::sharePercent() const {
    // 100.0 comes first so that the division is done in doubles; 2,196 wins are 1 percent.
    return 100.0 * wonAims / aimCount;
}

std::optional<SkyRating> rateSky(const AttemptRunner& runner, const RatingOptions& options) {
    SolveOptions fair;
    fair.search.threads = options.threads;
    fair.search.stop = options.stop;
    const WinMap map = playWinMap(runner, fair);
    if (options.played != nullptr)
        options.played->fetch_add(aimCount, std::memory_order_relaxed);
    if (!map.complete)
        return std::nullopt;
    const WinMapSummary summary = summarize(map);
    return SkyRating{summary.won, summary.widest, summary.widestAtWholeSpeeds,
                     summary.largestPatch};
}

std::optional<SkyRating> rateSky(const Level& level, const RatingOptions& options) {
    const AttemptRunner runner(level);
    return rateSky(runner, options);
}

}  // namespace velmora
