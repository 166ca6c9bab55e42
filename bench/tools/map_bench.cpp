// The win map against the solver on the busiest shipped level (the most bodies): the map
// plays every aim, the solver only the ones its search needs, so the fair figure is the
// time per aim played, with the total beside it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "analysis/aim_search.hpp"
#include "analysis/win_map.hpp"
#include "level_inspection.hpp"

namespace velmora {
namespace {

const LevelInspection& busiestLevel() {
    static const LevelInspection inspection = [] {
        LevelInspection busiest;
        std::filesystem::path chosen;
        for (const auto& entry : std::filesystem::directory_iterator(VELMORA_LEVELS_DIR)) {
            if (entry.path().extension() != ".lvl")
                continue;
            LevelInspection read = inspectLevel(entry.path().string());
            if (!read.playable())
                continue;
            // Ties go to the name that sorts first, so the choice does not depend on the
            // order the folder lists its files.
            const bool more = read.level.registry.size() > busiest.level.registry.size();
            const bool tie = read.level.registry.size() == busiest.level.registry.size() &&
                             entry.path() < chosen;
            if (chosen.empty() || more || tie) {
                busiest = std::move(read);
                chosen = entry.path();
            }
        }
        if (chosen.empty()) {
            std::cerr << "no playable level in " << VELMORA_LEVELS_DIR << '\n';
            std::exit(1);
        }
        std::cerr << "busiest shipped level: " << chosen.filename().string() << " ("
                  << busiest.level.registry.size() << " bodies)\n";
        return busiest;
    }();
    return inspection;
}

void report(benchmark::State& state, std::size_t aims) {
    state.counters["aims"] = static_cast<double>(aims);
    state.counters["per_aim"] = benchmark::Counter(
        static_cast<double>(aims),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Every aim, with the given number of threads.
void mapBusiestLevel(benchmark::State& state) {
    const Level& level = busiestLevel().level;
    std::size_t aims = 0;
    for (auto _ : state) {
        WorkProgress work;
        SolveOptions options;
        options.search.threads = static_cast<unsigned>(state.range(0));
        options.search.work = &work;
        const WinMap map = playWinMap(level, options);
        benchmark::DoNotOptimize(map.complete);
        aims = work.doneCount();
    }
    report(state, aims);
}
BENCHMARK(mapBusiestLevel)->Arg(2)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// The solver on the same level, in the same run.
void solveBusiestLevel(benchmark::State& state) {
    const Level& level = busiestLevel().level;
    std::size_t aims = 0;
    for (auto _ : state) {
        WorkProgress work;
        SolveOptions options;
        options.search.threads = static_cast<unsigned>(state.range(0));
        options.search.work = &work;
        const SearchResult result = solveWithin(level, options);
        benchmark::DoNotOptimize(result.best);
        aims = work.doneCount();
    }
    report(state, aims);
}
BENCHMARK(solveBusiestLevel)->Arg(2)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace velmora
