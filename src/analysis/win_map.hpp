// The outcome of every aim a player can set, played by the same attempts as solve: fair
// ones by default, a flight that leaves the screen ended there (a signal lost).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/aim_search.hpp"
#include "analysis/attempt.hpp"

namespace velmora {

inline constexpr std::uint32_t speedSteps = highestSpeedTenths - lowestSpeedTenths + 1;
inline constexpr std::uint32_t aimCount = angleSteps * speedSteps;

enum class AimState : std::uint8_t { NotPlayed, Won, Lost, SignalLost, Flying };

struct AimCell {
    AimState state = AimState::NotPlayed;
    // The body a lost attempt ended on, when the ship touched one.
    std::optional<BodyRef> hit;
    std::uint32_t ticks = 0;
};

class WinMap {
  public:
    WinMap() : cells(aimCount) {}

    AimCell& at(std::uint32_t angleTenths, std::uint32_t speedTenths) {
        return cells[index(angleTenths, speedTenths)];
    }
    const AimCell& at(std::uint32_t angleTenths, std::uint32_t speedTenths) const {
        return cells[index(angleTenths, speedTenths)];
    }

    // Every aim was played to its end.
    bool complete = false;

  private:
    static std::size_t index(std::uint32_t angleTenths, std::uint32_t speedTenths) {
        return std::size_t{speedTenths - lowestSpeedTenths} * angleSteps + angleTenths;
    }
    std::vector<AimCell> cells;
};

// The cell of an aim whose attempt ended (or ran to its last tick) with that result.
AimCell aimCellOf(const AttemptResult& result);

// Plays every aim without boost or boxes: first every whole degree at every speed, then
// the tenths between, so a map stopped early is still spread over all aims.
WinMap playWinMap(const Level& level, const SolveOptions& options);
WinMap playWinMap(const AttemptRunner& runner, const SolveOptions& options);

struct WinMapSummary {
    std::uint32_t played = 0;
    std::uint32_t won = 0;
    // Groups of winning aims that do not touch one another: neighbours differ by a tenth
    // of a degree (round the full turn) or a tenth of speed.
    std::uint32_t windows = 0;
    // The aims of the largest such group.
    std::uint32_t largestPatch = 0;
    // The solver's answer over the aims played.
    std::optional<Solution> widest;
    // The same among the whole speeds, 1.0, 2.0, ... 7.0: what the keys' whole steps reach.
    std::optional<Solution> widestAtWholeSpeeds;
};

WinMapSummary summarize(const WinMap& map);

}  // namespace velmora
