// The hints of a level: ever narrower sectors of the aiming circle round the solver's best
// aim, each holding the next, and the solve behind them on a thread of its own.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "analysis/aim_search.hpp"
#include "analysis/stop_request.hpp"
#include "world/level.hpp"

namespace velmora {

// A sector of the aiming circle, in tenths of a degree counter-clockwise from +x: from
// `fromTenths` (0 to 3599) on for `widthTenths`, round the full turn where it must.
struct AimSector {
    std::uint32_t fromTenths = 0;
    std::uint32_t widthTenths = 0;

    bool contains(std::uint32_t angleTenths) const {
        return (angleTenths % 3600 + 3600 - fromTenths) % 3600 < widthTenths;
    }
    bool holds(const AimSector& inner) const {
        if (widthTenths >= 3600) {
            return true;
        }
        return contains(inner.fromTenths) &&
               (inner.fromTenths + 3600 - fromTenths) % 3600 + inner.widthTenths <= widthTenths;
    }
    bool operator==(const AimSector&) const = default;
};

// The sector of a hint stage (1: half the circle, 2: 30 degrees, 3: 5 degrees) round the
// best aim. Each starts on a grid (45, 5 and 1 degrees) near the aim's angle less half the
// width, so the aim lies inside with room on both sides without standing at the exact middle
// for anyone to read off, and each stage's sector lies within the one before.
AimSector hintSector(const Solution& best, std::uint32_t stage);

// Solves a level on one thread of its own, leaving the caller's thread free (the game's
// frames go on). Destroying it stops the solve and waits for the thread, a few milliseconds.
class HintSolver {
  public:
    // The level as it is at the start of an attempt, playable and registered; copied.
    explicit HintSolver(const Level& level);
    ~HintSolver();
    HintSolver(const HintSolver&) = delete;
    HintSolver& operator=(const HintSolver&) = delete;

    bool finished() const;
    // The solver's answer once finished; empty while solving and when no plain launch wins.
    std::optional<Solution> answer() const;

  private:
    StopRequest stop;
    mutable std::mutex guard;
    bool done = false;
    std::optional<Solution> best;
    std::thread worker;
};

}  // namespace velmora
