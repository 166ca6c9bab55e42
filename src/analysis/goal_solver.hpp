// The goals of a level set on a thread of its own, so that a level without goal lines (one
// of the player's own, a generated one) gets them while it is played.
#pragma once

#include <mutex>
#include <optional>
#include <thread>

#include "analysis/level_goals.hpp"
#include "analysis/stop_request.hpp"
#include "world/level.hpp"

namespace velmora {

class GoalSolver {
  public:
    // The level as loaded, playable and registered; copied. One core: the game's frames
    // keep the others.
    explicit GoalSolver(const Level& level);
    // Stops the work and waits for the thread, a few milliseconds.
    ~GoalSolver();
    GoalSolver(const GoalSolver&) = delete;
    GoalSolver& operator=(const GoalSolver&) = delete;

    // The goals once set; empty while they are being set.
    std::optional<LevelGoals> goals() const;

  private:
    StopRequest stop;
    mutable std::mutex guard;
    std::optional<LevelGoals> result;
    std::thread worker;
};

}  // namespace velmora
