// Cost of the world's per-tick operations, in nanoseconds per body interaction: one
// gravity term and one contact test of one moving object against one body.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <sstream>

#include "levels/level_reader.hpp"
#include "world/field_grid.hpp"
#include "world/level.hpp"
#include "world/space_ship.hpp"
#include "world/trajectory.hpp"

using namespace velmora;

namespace {

// Far outside the screen, where the pull of the level is negligible: the moving objects
// never touch a body, so every call does its full work.
constexpr Vec2 farAway{-50000.0f, -50000.0f};

Level benchLevel(const char* path = VELMORA_BENCH_LEVEL) {
    std::ostringstream messages;
    Level level = readLevelFile(path, messages);
    if (!level.playable() || level.registry.size() != 0) {
        std::cerr << path << " cannot be played: " << messages.str();
        std::exit(1);
    }
    level.registerBodies();
    return level;
}

void reportPerInteraction(benchmark::State& state, double interactionsPerIteration) {
    // Seconds per interaction; the console shows it with its SI prefix, as in "1.2ns".
    state.counters["ns_per_interaction"] =
        benchmark::Counter(interactionsPerIteration, benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

SpaceShip farShip() {
    SpaceShip ship;
    ship.position = farAway;
    ship.velocity = {-1.0f, 0.0f};
    ship.launchState = LaunchState::Flying;
    return ship;
}

void predictOn(benchmark::State& state, const char* path) {
    const Level level = benchLevel(path);
    const SpaceShip ship = farShip();
    Trajectory trajectory(ship, level.registry);
    for (auto _ : state) {
        trajectory.predict();
        benchmark::DoNotOptimize(trajectory.points.data());
    }
    // Steps 0 to 2000, each one gravity sum and one contact test over every body.
    const double steps = (trajectory.pointCount() - 1) * 10.0 + 1.0;
    reportPerInteraction(state, steps * static_cast<double>(level.registry.size()));
    state.counters["bodies"] = static_cast<double>(level.registry.size());
}
void predict(benchmark::State& state) {
    predictOn(state, VELMORA_BENCH_LEVEL);
}
BENCHMARK(predict)->Unit(benchmark::kMicrosecond);

void predictBusiest(benchmark::State& state) {
    predictOn(state, VELMORA_BUSIEST_LEVEL);
}
BENCHMARK(predictBusiest)->Unit(benchmark::kMicrosecond);

void sampleOn(benchmark::State& state, const char* path) {
    const Level level = benchLevel(path);
    FieldGrid grid;
    for (auto _ : state) {
        grid.sample(160, 90, level.registry, 1280.0f, 720.0f);
        benchmark::DoNotOptimize(grid.vertices.data());
    }
    reportPerInteraction(state, 160.0 * 90.0 * static_cast<double>(level.registry.size()));
    state.counters["bodies"] = static_cast<double>(level.registry.size());
}
void sample(benchmark::State& state) {
    sampleOn(state, VELMORA_BENCH_LEVEL);
}
BENCHMARK(sample)->Unit(benchmark::kMicrosecond);

void sampleBusiest(benchmark::State& state) {
    sampleOn(state, VELMORA_BUSIEST_LEVEL);
}
BENCHMARK(sampleBusiest)->Unit(benchmark::kMicrosecond);

// A tick of the level with three boxes in flight: one parent pull per moon, and a
// gravity sum and contact test over every body per box.
void stepWorld(benchmark::State& state) {
    Level level = benchLevel();
    for (int i = 0; i < 3; ++i) {
        level.boxes.emplace_back(farAway + Vec2{100.0f * i, 0.0f}, Vec2{0.0f, 0.0f},
                                 level.registry);
    }
    for (auto _ : state) {
        level.stepWorld();
        benchmark::ClobberMemory();
    }
    const double interactions =
        static_cast<double>(level.moons.size()) + 3.0 * static_cast<double>(level.registry.size());
    reportPerInteraction(state, interactions);
    state.counters["bodies"] = static_cast<double>(level.registry.size());
}
BENCHMARK(stepWorld)->Unit(benchmark::kNanosecond);

void advance(benchmark::State& state) {
    const Level level = benchLevel();
    SpaceShip ship = farShip();
    for (auto _ : state) {
        ship.advance(level.registry);
        benchmark::DoNotOptimize(ship.position);
    }
    reportPerInteraction(state, static_cast<double>(level.registry.size()));
    state.counters["bodies"] = static_cast<double>(level.registry.size());
}
BENCHMARK(advance)->Unit(benchmark::kNanosecond);

}  // namespace
