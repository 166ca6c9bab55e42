// How long the level tool takes to solve a level of 20 bodies and the busiest shipped level,
// and to play one attempt.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

#include "analysis/aim_search.hpp"
#include "level_inspection.hpp"

namespace velmora {
namespace {

LevelInspection playable(const char* path) {
    LevelInspection read = inspectLevel(path);
    if (!read.playable()) {
        std::cerr << read.messages << "cannot play " << path << '\n';
        std::exit(1);
    }
    return read;
}

const LevelInspection& twentyBodies() {
    static const LevelInspection inspection = playable(VELMORA_BENCH_LEVEL);
    return inspection;
}

const LevelInspection& busiest() {
    static const LevelInspection inspection = playable(VELMORA_BUSIEST_LEVEL);
    return inspection;
}

// Seconds per solve, with the given number of threads.
void solveTwentyBodies(benchmark::State& state) {
    const Level& level = twentyBodies().level;
    const SolveOptions options{.search = {.threads = static_cast<unsigned>(state.range(0))}};
    std::uint32_t window = 0;
    for (auto _ : state) {
        const auto solution = solve(level, options);
        window = solution ? solution->windowTenths : 0;
        benchmark::DoNotOptimize(window);
    }
    state.counters["window_tenths"] = window;
}
BENCHMARK(solveTwentyBodies)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(3);

// Seconds per solve of the busiest shipped level on one thread (CPU time is the figure to
// compare: wall time on a shared machine is mostly waiting for a core).
void solveBusiest(benchmark::State& state) {
    const Level& level = busiest().level;
    const SolveOptions options{.search = {.threads = 1}};
    std::uint32_t window = 0;
    for (auto _ : state) {
        const auto solution = solve(level, options);
        window = solution ? solution->windowTenths : 0;
        benchmark::DoNotOptimize(window);
    }
    state.counters["window_tenths"] = window;
}
BENCHMARK(solveBusiest)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);

// One attempt that flies for hundreds of ticks before it ends.
void playOneAttempt(benchmark::State& state) {
    const Level& level = twentyBodies().level;
    const Shot shot = plainShot(1304, 65, defaultMaxTicks);
    std::uint32_t ticks = 0;
    for (auto _ : state) {
        ticks = playAttempt(level, shot).ticks;
        benchmark::DoNotOptimize(ticks);
    }
    state.counters["ticks"] = ticks;
}
BENCHMARK(playOneAttempt)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
