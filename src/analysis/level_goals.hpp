// The goals of a level, each set by the solver and each carrying the shot that reaches it,
// so no goal is ever out of reach: a win, two marks of speed and a harvest of boxes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/attempt.hpp"
#include "analysis/stop_request.hpp"
#include "world/level.hpp"

namespace velmora {

// In the order the level select lists them; the values are the medals' bits.
enum class GoalKind : std::uint8_t { Landed = 0, Quick = 1, Swift = 2, Harvest = 3 };
inline constexpr std::size_t goalKindCount = 4;

// "landed", "quick", "swift", "harvest": the words the files and the tool use.
std::string_view goalWord(GoalKind kind);
std::optional<GoalKind> goalKindNamed(std::string_view word);
// "Landed", "Quick", "Swift", "Harvest": the medals' names on screen.
std::string_view medalName(GoalKind kind);

// A shot as the player sets it: the aim and speed the HUD shows, launched at once, and the
// flight ticks in which Space drops a box (the launch is tick 1). Never a boost.
struct GoalShot {
    std::uint32_t angleTenths = 900;
    std::uint32_t speedTenths = 30;
    std::vector<std::uint32_t> boxTicks;
    bool operator==(const GoalShot&) const = default;
};

// How a finished attempt ended, as a replay records it.
struct GoalOutcome {
    bool won = false;
    std::uint32_t ticks = 0;
    std::uint32_t score = 0;
};

struct Goal {
    GoalKind kind = GoalKind::Landed;
    // Quick and Swift: a win within this many flight ticks; 0 for the other goals.
    std::uint32_t withinTicks = 0;
    // Harvest: a win with at least this score; 0 for the other goals.
    std::uint32_t leastScore = 0;
    // The proof: the shot, and what flying it gives.
    GoalShot shot;
    std::uint32_t shotTicks = 0;
    std::uint32_t shotScore = 0;

    // Whether an attempt that ended so reaches the goal.
    bool reachedBy(const GoalOutcome& outcome) const;
    bool operator==(const Goal&) const = default;
};

struct LevelGoals {
    // The contents the goals were set on (Level::contentHash).
    std::uint64_t levelHash = 0;
    // At most one of each kind, in GoalKind order; empty when no plain shot wins.
    std::vector<Goal> goals;

    const Goal* find(GoalKind kind) const;
    // The goal whose shot the author's ghost flies: Swift, else the first goal.
    const Goal* top() const;
    bool operator==(const LevelGoals&) const = default;
};

// What the goal asks, as the player reads it: "Swift: land within 212 ticks".
std::string goalDescription(const Goal& goal);

// Quick's allowance over Swift's mark: a quarter more ticks, rounded up.
std::uint32_t quickTicksFor(std::uint32_t swiftTicks);

// The bounds of the harvest search (see computeGoals).
struct HarvestBounds {
    // Winning shots searched for boxes: the middles of the largest windows of winning aims.
    std::uint32_t shots = 24;
    // Drop ticks tried one box at a time: every this many ticks from 2 to the landing,
    // then every tick beside a drop that scored.
    std::uint32_t dropStep = 2;
    // Drops that scored kept per shot for the pairs and triples, the best first.
    std::uint32_t keptDrops = 12;
    // Winning flights longer than this are not searched for boxes.
    std::uint32_t longestFlight = 2400;
};

struct GoalOptions {
    // 0: as many as the machine has cores.
    unsigned threads = 0;
    const StopRequest* stop = nullptr;
    std::uint32_t maxTicks = defaultMaxTicks;
    HarvestBounds harvest;
};

struct ComputedGoals {
    LevelGoals goals;
    // Cut short by the stop request: the goals are then empty.
    bool stopped = false;
};

// The goals of a playable, registered level, from every aim a player can set (3600 angles
// by 61 speeds, no boost, no boxes):
//   Landed: any win; its shot is the solver's (the middle of the widest window);
//   Swift: a win within the ticks of the fastest winning aim, that aim its shot (ties to the
//     lower speed, then the lower angle);
//   Quick: a win within quickTicksFor(Swift's ticks); its shot the solver's when that lands
//     within them, else Swift's;
//   Harvest: a win scoring at least the best score found with boxes dropped along winning
//     flights (bounds above), only when boxes add to the win's 200.
// Every goal's shot is flown once more through the game's own rules before it is kept, and
// a goal it does not reach is left out. The same level gives the same goals on every run.
ComputedGoals computeGoals(const Level& level, const GoalOptions& options = {});

// The goal's shot as the game plays it.
Shot goalShotAsShot(const GoalShot& shot, std::uint32_t maxTicks = defaultMaxTicks);

}  // namespace velmora
