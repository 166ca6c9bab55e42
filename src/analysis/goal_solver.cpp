/*
 * Runs computeGoals on a worker thread with its own copy of the level; the mutex guards the
 * result, which goals() copies out.
 */
#include "analysis/goal_solver.hpp"

namespace velmora {

GoalSolver::GoalSolver(const Level& level) {
    Level copy = level.clone();
    worker = std::thread([this, start = std::move(copy)]() mutable {
        GoalOptions options;
        options.threads = 1;
        options.stop = &stop;
        const ComputedGoals computed = computeGoals(start, options);
        if (computed.stopped) {
            return;
        }
        const std::lock_guard lock(guard);
        result = computed.goals;
    });
}

GoalSolver::~GoalSolver() {
    // Raised before the join, which would otherwise wait for the whole computation; a stopped run
    // stores no result.
    stop.raise();
    worker.join();
}

std::optional<LevelGoals> GoalSolver::goals() const {
    const std::lock_guard lock(guard);
    return result;
}

}  // namespace velmora
