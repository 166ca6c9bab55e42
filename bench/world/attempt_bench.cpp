// Cost of one attempt of the rules against the number of bodies: copying the level and
// flying a fixed number of ticks must both grow in proportion to the bodies.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "rules/game.hpp"
#include "rules/input_state.hpp"
#include "world/level.hpp"

using namespace velmora;

namespace {

// The ticks of one attempt: about a second of flight, as a short shot takes.
constexpr std::uint32_t attemptTicks = 126;

// Two planets and `count` light point masses in a band along the bottom of the screen,
// away from the ship's path straight up from the start planet.
Level crowdedLevel(std::int64_t count) {
    Level level;
    level.planets.emplace_back(100.0f, Vec2{200.0f, 360.0f});
    level.planets.back().radius = 30.0f;
    level.planets.emplace_back(80.0f, Vec2{1080.0f, 360.0f});
    level.planets.back().radius = 25.0f;
    level.pointMasses.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        const float x = 20.0f + static_cast<float>(i % 1237);
        const float y = 20.0f + static_cast<float>((i / 1237) % 97);
        level.pointMasses.emplace_back(1e-6f, Vec2{x, y});
    }
    level.registerBodies();
    return level;
}

// What one attempt of a search does: a fresh copy of the level, the game set-up without
// the views, a launch and a fixed run of ticks.
std::uint32_t playFixedAttempt(const Level& source) {
    Level level = source.clone();
    InputState input;
    double now = 0.0;
    Game game(
        level, input, [&now] { return now; }, GameOptions{.views = false});
    // Fast enough to leave the start planet for good: the attempt flies every tick.
    game.ship.launchSpeed = 4.0f;
    std::uint32_t ticks = 0;
    for (std::uint32_t frame = 1; frame <= attemptTicks && !game.session.gameOver; ++frame) {
        now = frame / 120.0;
        game.beginFrame(now);
        input.spacePressed = frame == 1;
        game.handleRequests();
        game.tick();
        ++ticks;
    }
    return ticks;
}

void attempt(benchmark::State& state) {
    const Level level = crowdedLevel(state.range(0));
    std::uint32_t ticks = 0;
    for (auto _ : state) {
        ticks = playFixedAttempt(level);
        benchmark::DoNotOptimize(ticks);
    }
    state.counters["ticks"] = ticks;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(attempt)
    ->Arg(25000)
    ->Arg(100000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void cloneLevel(benchmark::State& state) {
    const Level level = crowdedLevel(state.range(0));
    for (auto _ : state) {
        const Level copy = level.clone();
        benchmark::DoNotOptimize(copy.registry.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(cloneLevel)
    ->Arg(25000)
    ->Arg(100000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
