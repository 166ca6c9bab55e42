// CPU time to set the goals of each shipped level on one thread: the whole win map, the
// harvest search and the proof of every goal. Each level's goals come with their figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "analysis/level_goals.hpp"
#include "levels/level_reader.hpp"

namespace velmora {
namespace {

// The shipped levels in catalogue order.
const std::vector<std::filesystem::path>& levelFiles() {
    static const std::vector<std::filesystem::path> files = [] {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(VELMORA_LEVELS_DIR)) {
            if (entry.path().extension() == ".lvl")
                found.push_back(entry.path());
        }
        std::sort(found.begin(), found.end());
        return found;
    }();
    return files;
}

// Argument: the level's place in the catalogue, from 0.
void goalsOfLevel(benchmark::State& state) {
    const auto index = static_cast<std::size_t>(state.range(0));
    if (index >= levelFiles().size()) {
        state.SkipWithError("no such level");
        return;
    }
    const std::filesystem::path& path = levelFiles()[index];
    state.SetLabel(path.stem().string());
    std::ostringstream messages;
    Level level = readLevelFile(path.string(), messages);
    level.registerBodies();
    GoalOptions options;
    options.threads = 1;
    LevelGoals goals;
    for (auto _ : state) {
        goals = computeGoals(level, options).goals;
        benchmark::DoNotOptimize(goals);
    }
    for (const Goal& goal : goals.goals) {
        const std::string name(goalWord(goal.kind));
        state.counters[name + "_ticks"] = goal.shotTicks;
        state.counters[name + "_score"] = goal.shotScore;
    }
}
BENCHMARK(goalsOfLevel)
    ->DenseRange(0, 14)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1);

}  // namespace
}  // namespace velmora
