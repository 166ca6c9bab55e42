// The analysis library before and after the body timeline, in one run: the plain path
// (every attempt moves every body itself, one aim at a time: what solve did before) beside
// the timeline with neighbouring aims side by side. CPU time is the figure to compare.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>
#include <vector>

#include "analysis/aim_search.hpp"
#include "analysis/live_map.hpp"
#include "analysis/win_map.hpp"
#include "level_inspection.hpp"

namespace velmora {
namespace {

struct ShippedLevel {
    std::string name;
    LevelInspection read;
};

const std::vector<ShippedLevel>& shippedLevels() {
    static const std::vector<ShippedLevel> levels = [] {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(VELMORA_LEVELS_DIR)) {
            if (entry.path().extension() == ".lvl")
                files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        std::vector<ShippedLevel> read;
        for (const auto& file : files) {
            LevelInspection inspection = inspectLevel(file.string());
            if (inspection.playable())
                read.push_back({file.stem().string(), std::move(inspection)});
        }
        return read;
    }();
    return levels;
}

// The busiest shipped level: the most bodies, ties to the name that sorts first.
const ShippedLevel& busiest() {
    const auto& levels = shippedLevels();
    return *std::max_element(levels.begin(), levels.end(), [](const auto& a, const auto& b) {
        return a.read.level.registry.size() < b.read.level.registry.size();
    });
}

// Solve with the plain path: the search over attempts that step the whole level.
SearchResult solvePlainly(const Level& level, const SearchOptions& options) {
    const AimTrial trial = [&](std::uint32_t angle,
                               std::uint32_t speed) -> std::optional<std::uint32_t> {
        const AttemptResult result =
            playAttempt(level, plainShot(angle, speed, defaultMaxTicks), {});
        if (result.outcome != Outcome::Won)
            return std::nullopt;
        return result.ticks;
    };
    return searchAimsWithin(trial, options);
}

// Every shipped level solved on one thread; arg 0: plain path, 1: timeline.
void solveEveryShippedLevel(benchmark::State& state) {
    const bool timeline = state.range(0) == 1;
    std::size_t aims = 0;
    for (auto _ : state) {
        aims = 0;
        for (const ShippedLevel& level : shippedLevels()) {
            WorkProgress work;
            const SearchOptions options{.threads = 1, .work = &work};
            const SearchResult result = timeline
                                            ? solveWithin(level.read.level, {.search = options})
                                            : solvePlainly(level.read.level, options);
            benchmark::DoNotOptimize(result.best);
            aims += work.doneCount();
        }
    }
    state.counters["aims"] = static_cast<double>(aims);
    state.SetLabel(timeline ? "timeline" : "plain");
}
BENCHMARK(solveEveryShippedLevel)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kSecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1);

// CPU per aim on the busiest level: the 2,520 aims of the live map's coarse pass.
void aimsOfTheBusiestLevel(benchmark::State& state) {
    const bool timeline = state.range(0) == 1;
    const Level& level = busiest().read.level;
    std::vector<PlainAim> aims;
    for (std::uint32_t s = lowestSpeedTenths; s <= highestSpeedTenths; s += 10) {
        for (std::uint32_t a = 0; a < angleSteps; a += 10) aims.push_back({a, s});
    }
    std::vector<AttemptResult> results(aims.size());
    for (auto _ : state) {
        if (timeline) {
            const AttemptRunner runner(level);
            runner.playPlain(aims, defaultMaxTicks, nullptr, results);
        } else {
            for (std::size_t i = 0; i < aims.size(); ++i) {
                results[i] = playAttempt(
                    level, plainShot(aims[i].angleTenths, aims[i].speedTenths, defaultMaxTicks));
            }
        }
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["per_aim"] = benchmark::Counter(
        static_cast<double>(aims.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(busiest().name + (timeline ? " timeline" : " plain"));
}
BENCHMARK(aimsOfTheBusiestLevel)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(3);

// Every aim of the busiest level on the timeline, two threads (CPU time of the process).
void fullMapOfTheBusiestLevel(benchmark::State& state) {
    const Level& level = busiest().read.level;
    for (auto _ : state) {
        const WinMap map = playWinMap(level, {.search = {.threads = 2}});
        benchmark::DoNotOptimize(map.complete);
    }
    state.SetLabel(busiest().name);
}
BENCHMARK(fullMapOfTheBusiestLevel)
    ->Unit(benchmark::kSecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1);

// Wall time until the live map's coarse pass is in, two threads, the slowest shipped level.
void liveMapFirstAnswer(benchmark::State& state) {
    for (auto _ : state) {
        double slowest = 0.0;
        for (const ShippedLevel& level : shippedLevels()) {
            const auto start = std::chrono::steady_clock::now();
            const LiveMap live(level.read.level, {.threads = 2, .reportInterval = {}});
            while (live.snapshot().passesDone == 0)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            slowest = std::max(slowest, took.count());
        }
        state.SetIterationTime(slowest);
    }
}
BENCHMARK(liveMapFirstAnswer)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
}  // namespace velmora
