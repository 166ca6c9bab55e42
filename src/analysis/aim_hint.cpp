#include "analysis/aim_hint.hpp"

namespace velmora {
namespace {

constexpr std::uint32_t turnTenths = 3600;

struct StageShape {
    std::uint32_t widthTenths;
    std::uint32_t gridTenths;
};
constexpr StageShape stageShapes[] = {{1800, 450}, {300, 50}, {50, 10}};

}  // namespace

AimSector hintSector(const Solution& best, std::uint32_t stage) {
    const std::uint32_t index = stage < 1 ? 0 : (stage > 3 ? 2 : stage - 1);
    const StageShape shape = stageShapes[index];
    // Counted a full turn up, so the start never goes below 0 before the rounding.
    const std::uint32_t start = best.angleTenths % turnTenths + turnTenths - shape.widthTenths / 2;
    // To the nearest grid line: the aim then lies at least half the width less half a grid
    // step from either end.
    const std::uint32_t rounded =
        (start + shape.gridTenths / 2) / shape.gridTenths * shape.gridTenths;
    return {rounded % turnTenths, shape.widthTenths};
}

HintSolver::HintSolver(const Level& level) {
    // The clone keeps the level's registry, pointing at its own bodies.
    Level copy = level.clone();
    worker = std::thread([this, start = std::move(copy)]() mutable {
        SolveOptions options;
        // One core: the game's frames keep the other.
        options.search.threads = 1;
        options.search.stop = &stop;
        const SearchResult result = solveWithin(start, options);
        const std::lock_guard lock(guard);
        // A solve cut short knows only part of the aims: no hint from that.
        best = result.stopped ? std::nullopt : result.best;
        done = !result.stopped;
    });
}

HintSolver::~HintSolver() {
    stop.raise();
    worker.join();
}

bool HintSolver::finished() const {
    const std::lock_guard lock(guard);
    return done;
}

std::optional<Solution> HintSolver::answer() const {
    const std::lock_guard lock(guard);
    return best;
}

}  // namespace velmora
