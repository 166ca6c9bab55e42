// How forgiving a level is, by its fair wins (a plain launch that lands within ten seconds and
// never leaves the screen), over every aim a player can set, every tenth of a degree at every
// tenth of speed: the share of those aims that win, the widest window (the widest unbroken
// run of winning angles at one speed, whose middle is the shot a level publishes), the widest
// window at the whole speeds the keys' whole steps reach, and the largest patch of touching
// winning aims. `velmora-level solve` and `map` measure the same. A coarse look at whole
// degrees and half speeds (the share grid) turns down most candidates before the full grid.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "analysis/aim_search.hpp"
#include "analysis/attempt_runner.hpp"
#include "analysis/stop_request.hpp"
#include "world/level.hpp"

namespace velmora {

// The coarse look's speeds: every half step from 1.0 to 7.0, in tenths.
inline constexpr std::uint32_t ratingSpeedStep = 5;
// The coarse look's grid: every whole degree (360) at each of the 13 half speeds.
inline constexpr std::uint32_t shareGridAims = 360 * 13;

// A speed of the rating grid.
inline bool ratingSpeed(std::uint32_t speedTenths) {
    return (speedTenths - lowestSpeedTenths) % ratingSpeedStep == 0;
}

struct SkyRating {
    // Fair wins among all 219,600 aims.
    std::uint32_t wonAims = 0;
    std::optional<Solution> widest;
    std::optional<Solution> widestAtWholeSpeeds;
    std::uint32_t largestPatch = 0;

    // Percent of every aim a player can set.
    double sharePercent() const;
};

struct RatingOptions {
    // 0: as many as the machine has cores.
    unsigned threads = 0;
    // When raised, the rating ends without an answer.
    const StopRequest* stop = nullptr;
    // Counts the attempts played, when given.
    std::atomic<std::size_t>* played = nullptr;
};

// The fair outcome of every aim asked about so far, so that no aim is played twice while
// a level is rated in steps. The aims are played on the runner's level.
class AimBook {
  public:
    explicit AimBook(const AttemptRunner& runner);
    struct Aim {
        std::uint32_t angleTenths;
        std::uint32_t speedTenths;
    };
    // The ticks of a fair win of each aim, those not yet known played on first asking, side
    // by side. From several threads at once, for aims no other thread asks about meanwhile.
    void fairWinsAt(std::span<const PlainAim> aims, std::span<std::optional<std::uint32_t>> ticks,
                    const RatingOptions& options);
    // Plays every aim of the list not yet known, over the worker threads. False when the
    // stop request cut it short.
    bool playAll(const std::vector<Aim>& aims, const RatingOptions& options);
    // Known to win; false when it loses or was never played.
    bool knownWin(std::uint32_t angleTenths, std::uint32_t speedTenths) const;
    const AttemptRunner& runner() const { return plays; }

  private:
    std::int32_t& cell(std::uint32_t angleTenths, std::uint32_t speedTenths);
    const AttemptRunner& plays;
    std::vector<std::int32_t> cells;
};

// Every aim whose angle is a multiple of angleStepTenths and whose speed, in tenths from
// 1.0, a multiple of speedStepTenths.
std::vector<AimBook::Aim> aimGrid(std::uint32_t angleStepTenths, std::uint32_t speedStepTenths);

// Counts the fair wins of a grid, playing what the book does not know. Empty when stopped.
std::optional<std::uint32_t> countWins(AimBook& book, const std::vector<AimBook::Aim>& aims,
                                       const RatingOptions& options);

// The rating over every aim, played in full. Empty when stopped.
std::optional<SkyRating> rateSky(const Level& level, const RatingOptions& options = {});
std::optional<SkyRating> rateSky(const AttemptRunner& runner, const RatingOptions& options = {});

}  // namespace velmora
