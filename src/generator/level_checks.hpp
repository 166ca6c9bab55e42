// The rules of a good generated level that are measured on the level itself, each giving
// what broke it (empty when it holds), so a test or a report can say why.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "analysis/attempt_runner.hpp"
#include "analysis/stop_request.hpp"
#include "world/level.hpp"

namespace velmora {

// A minute at normal speed: no two bodies may touch before it is over.
inline constexpr std::uint32_t overlapWatchTicks = 7200;
// The start's and the target's centres are at least this far apart.
inline constexpr float startTargetDistance = 400.0f;
// From this difficulty no aim near the line from the start to the target wins.
inline constexpr std::uint32_t straightShotRuleFrom = 2;
// Every body stays wholly on the screen this long, drifting or circling.
inline constexpr std::uint32_t layoutWatchTicks = 1200;
// The target's flag reaches this far beyond its surface, as it goes round.
inline constexpr float flagReach = 32.0f;
inline constexpr double straightShotDegrees = 4.0;

// The start and target planets lie wholly on the screen and apart.
std::optional<std::string> endsProblem(const Level& level);

// Two bodies closer than the sum of their radii at the start or in one of the first
// `ticks` ticks of the world's own motion, which no ship can change. Names the first.
std::optional<std::string> overlapProblem(const Level& level,
                                          std::uint32_t ticks = overlapWatchTicks);
// The same read from a runner's timeline, which the aims played after it then share.
std::optional<std::string> overlapProblem(const AttemptRunner& runner,
                                          std::uint32_t ticks = overlapWatchTicks);

// A body not wholly on the screen at the start or in one of the first layoutWatchTicks
// ticks, or a planet or moon (the target with its flag) under a box of the HUD at its largest
// text size (a generated level's name, the endless line shown). Names the first.
std::optional<std::string> layoutProblem(const AttemptRunner& runner);

// The published shot still wins (within fairWinTicks, in any way) on the level without its
// idea: the idea is not needed.
std::optional<std::string> ideaNeededProblem(const Level& withoutIdea, std::uint32_t angleTenths,
                                             std::uint32_t speedTenths);

// A published shot (angle and speed in tenths) that does not win fairly: within 1200
// ticks and on screen all the way, replayed as the level tool's simulate plays it.
std::optional<std::string> shotProblem(const Level& level, std::uint32_t angleTenths,
                                       std::uint32_t speedTenths);

// An aim within straightShotDegrees of the line from the start's centre to the target's,
// at any speed a player can set, that wins within 1200 ticks. Empty as well when stopped;
// `stopped` then says so.
struct StraightShotCheck {
    std::optional<std::string> problem;
    bool stopped = false;
};
StraightShotCheck straightShotProblem(const Level& level, unsigned threads = 0,
                                      const StopRequest* stop = nullptr);
StraightShotCheck straightShotProblem(const AttemptRunner& runner, unsigned threads = 0,
                                      const StopRequest* stop = nullptr);

}  // namespace velmora
