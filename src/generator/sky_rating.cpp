/*
 * Rates a level by playing aims at it and keeping each outcome in a table with one cell per angle
 * and speed. rateSky first plays a coarse grid and counts its wins, then runs the window search
 * over the same AimBook, so an aim the grid has settled is looked up, not flown again. Cells do
 * not record which level they belong to, so a book must serve one level only. A stop request comes
 * back as an empty optional.
 */
#include "generator/sky_rating.hpp"

#include "analysis/aim_pool.hpp"
#include "generator/fair_win.hpp"

namespace velmora {
namespace {

// Cells hold the ticks of a fair win, so both marks must stay negative: a win is told by its sign
// alone.
constexpr std::int32_t unknown = -2;
constexpr std::int32_t noWin = -1;
constexpr std::uint32_t speedCount = highestSpeedTenths - lowestSpeedTenths + 1;

}  // namespace

AimBook::AimBook() : cells(std::size_t{speedCount} * angleSteps, unknown) {}

// One row of angles per speed, lowest speed first: with speeds from 10, speed 15 is row 5. An
// angle of angleSteps or more would land in the next row.
std::int32_t& AimBook::cell(std::uint32_t angleTenths, std::uint32_t speedTenths) {
    return cells[std::size_t{speedTenths - lowestSpeedTenths} * angleSteps + angleTenths];
}

bool AimBook::knownWin(std::uint32_t angleTenths, std::uint32_t speedTenths) const {
    return cells[std::size_t{speedTenths - lowestSpeedTenths} * angleSteps + angleTenths] >= 0;
}

std::optional<std::uint32_t> AimBook::fairWinAt(const Level& level, std::uint32_t angleTenths,
                                                std::uint32_t speedTenths,
                                                const RatingOptions& options) {
    std::int32_t& known = cell(angleTenths, speedTenths);
    if (known == unknown) {
        const auto ticks = fairWin(level, angleTenths, speedTenths);
        known = ticks ? static_cast<std::int32_t>(*ticks) : noWin;
        if (options.played != nullptr)
            options.played->fetch_add(1, std::memory_order_relaxed);
    }
    if (known < 0)
        return std::nullopt;
    return static_cast<std::uint32_t>(known);
}

bool AimBook::playAll(const Level& level, const std::vector<Aim>& aims,
                      const RatingOptions& options) {
    // The list must not name an aim twice: both copies would be unknown here, and two threads
    // could then write one cell.
    std::vector<Aim> unplayed;
    for (const Aim& aim : aims) {
        if (cell(aim.angleTenths, aim.speedTenths) == unknown)
            unplayed.push_back(aim);
    }
    // Each aim's cell is written by one thread only, and read after the batch is joined.
    return playBatch(unplayed.size(),
                     [&](std::size_t i) {
                         fairWinAt(level, unplayed[i].angleTenths, unplayed[i].speedTenths,
                                   options);
                     },
                     {options.threads, options.stop, nullptr});
}

// Both steps must be above 0, or the loops never end.
std::vector<AimBook::Aim> aimGrid(std::uint32_t angleStepTenths, std::uint32_t speedStepTenths) {
    std::vector<AimBook::Aim> aims;
    for (std::uint32_t s = lowestSpeedTenths; s <= highestSpeedTenths; s += speedStepTenths) {
        for (std::uint32_t a = 0; a < angleSteps; a += angleStepTenths) aims.push_back({a, s});
    }
    return aims;
}

std::optional<std::uint32_t> countWins(const Level& level, AimBook& book,
                                       const std::vector<AimBook::Aim>& aims,
                                       const RatingOptions& options) {
    if (!book.playAll(level, aims, options))
        return std::nullopt;
    std::uint32_t wins = 0;
    for (const AimBook::Aim& aim : aims) wins += book.knownWin(aim.angleTenths, aim.speedTenths);
    return wins;
}

std::optional<std::optional<Solution>> widestFairWindow(const Level& level, AimBook& book,
                                                        const RatingOptions& options) {
    const AimTrial trial = [&](std::uint32_t angleTenths,
                               std::uint32_t speedTenths) -> std::optional<std::uint32_t> {
        // A speed off the rating grid counts as a loss at once, unplayed and unrecorded, which
        // keeps the windows found to the rating's speeds.
        if (!ratingSpeed(speedTenths))
            return std::nullopt;
        return book.fairWinAt(level, angleTenths, speedTenths, options);
    };
    const SearchResult result = searchAimsWithin(trial, {options.threads, options.stop, nullptr});
    if (result.stopped)
        return std::nullopt;
    return result.best;
}

std::optional<SkyRating> rateSky(const Level& level, const RatingOptions& options) {
    AimBook book;
    // A step of 10 is one whole degree, matching the 4680 aims sharePercent divides by: 468 wins
    // make 10 percent. Another step here needs another shareGridAims.
    const auto wins = countWins(level, book, aimGrid(10, ratingSpeedStep), options);
    if (!wins)
        return std::nullopt;
    const auto widest = widestFairWindow(level, book, options);
    if (!widest)
        return std::nullopt;
    return SkyRating{*wins, *widest};
}

}  // namespace velmora
