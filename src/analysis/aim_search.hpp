// analysis/: attempts without a window: solver, win map, live map. Uses rules, replay.
//
// The search for the most forgiving winning launch a player can set, over every aim a player
// can set.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "analysis/attempt.hpp"
#include "analysis/attempt_runner.hpp"
#include "analysis/stop_request.hpp"
#include "analysis/work_progress.hpp"
#include "world/level.hpp"

namespace velmora {

// Aims a player can set: angles 0.0 to 359.9 degrees and HUD speeds 1.0 to 7.0, in tenths.
inline constexpr std::uint32_t angleSteps = 3600;
inline constexpr std::uint32_t lowestSpeedTenths = 10;
inline constexpr std::uint32_t highestSpeedTenths = 70;

struct Solution {
    std::uint32_t angleTenths = 0;
    std::uint32_t speedTenths = 0;
    std::uint32_t ticks = 0;
    // Width of the unbroken run of winning angles around the angle, in tenths of a degree.
    std::uint32_t windowTenths = 0;
};

struct SearchOptions {
    // 0: as many as the machine has cores.
    unsigned threads = 0;
    // When raised, the search ends with what it knows.
    const StopRequest* stop = nullptr;
    // Counts the aims played, when given.
    WorkProgress* work = nullptr;
};

struct SearchResult {
    std::optional<Solution> best;
    // The stop request ended the search early: best is only the widest run seen so far,
    // and may be narrower than, or cut from, a complete search's answer.
    bool stopped = false;
};

// A fair win: a plain launch that lands on the target within ten seconds at normal speed
// and never strays more than the off-screen margin beyond the screen. A win that loops out of
// sight, or that takes a minute, is no shot to show a player.
inline constexpr std::uint32_t fairWinTicks = 1200;

struct SolveOptions {
    SearchOptions search;
    // Fair wins unless told otherwise: within maxTicks, and a flight that leaves the screen
    // ends there.
    std::uint32_t maxTicks = fairWinTicks;
    Strays strays = Strays::End;
};

// The shot for an aim of the search: no boost, no boxes.
Shot plainShot(std::uint32_t angleTenths, std::uint32_t speedTenths, std::uint32_t maxTicks);

// Plays one aim of the search: the ticks of a win, or nothing. Called from several threads
// at once, never twice for the same aim.
using AimTrial = std::function<std::optional<std::uint32_t>(std::uint32_t angleTenths,
                                                            std::uint32_t speedTenths)>;

// Plays a few neighbouring aims at once: ticks[i] is the ticks of a win of aims[i], or
// nothing. Called from several threads at once, never twice for the same aim.
using AimGroupTrial = std::function<void(std::span<const PlainAim> aims,
                                         std::span<std::optional<std::uint32_t>> ticks)>;
// How many aims a group trial is handed at most.
inline constexpr std::size_t aimGroupSize = 8;

// The widest run of winning angles at one speed over every aim the trial can be asked
// about, found without asking about every aim when the runs are wide.
std::optional<Solution> searchAims(const AimTrial& trial, unsigned threads = 0);
// The same, ending early when options.stop is raised.
SearchResult searchAimsWithin(const AimTrial& trial, const SearchOptions& options);
SearchResult searchAimGroupsWithin(const AimGroupTrial& trial, const SearchOptions& options);

// Among the winning launches without boost or boxes (fair ones, by default), the middle of the
// widest run of winning angles at one speed; ties go to the lower speed, then the lower angle. The
// level must be playable and registered. Empty when no aim wins.
std::optional<Solution> solve(const Level& level, const SolveOptions& options = {});
// The same, ending early when options.search.stop is raised.
SearchResult solveWithin(const Level& level, const SolveOptions& options);
// The same on a level already made ready for many attempts (runner.level()).
SearchResult solveWithin(const AttemptRunner& runner, const SolveOptions& options);

}  // namespace velmora
