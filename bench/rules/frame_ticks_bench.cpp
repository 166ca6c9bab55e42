// The work of one frame at 4x (eight ticks at 60 frames a second, the preview predicted
// once after the last) against one tick with its preview, on the busiest shipped level.
// The ratio says what catching up costs: well below eight when the preview dominates.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>
#include <sstream>

#include "levels/level_reader.hpp"
#include "rules/aim_grid.hpp"
#include "rules/game.hpp"
#include "rules/input_state.hpp"
#include "world/level.hpp"

using namespace velmora;

namespace {

constexpr double frameSeconds = 1.0 / 60.0;

// The game aiming on the level with the preview shown and the world running, so every
// tick moves the bodies and the preview changes with them.
struct Aiming {
    Level level;
    InputState input;
    double now = 0.0;
    std::unique_ptr<Game> game;

    Aiming() {
        std::ostringstream messages;
        level = readLevelFile(VELMORA_BENCH_LEVEL, messages);
        if (!level.playable()) {
            std::cerr << "the benchmark level cannot be played: " << messages.str();
            std::exit(1);
        }
        level.registerBodies();
        game = std::make_unique<Game>(level, input, [this] { return now; });
        input.showTrajectory = true;
        input.paused = false;
        input.timeScale = 4.0f;
        input.tickRate = 480.0f;
        input.tickInterval = 1.0f / input.tickRate;
        // Along the solver's shot, where the preview runs long.
        game->ship.launchAngle = game->ship.heading = launchAngleFor(4.3);
        game->ship.launchSpeed = launchSpeedFor(6.9);
    }

    void tick() {
        now += static_cast<double>(input.tickInterval);
        game->beginFrame(now);
        game->handleRequests();
        game->tick();
    }
    unsigned frame() {
        now += frameSeconds;
        game->beginFrame(now);
        game->handleRequests();
        return game->runDueTicks();
    }
};

// CPU time of this thread: the machine's other load does not count.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void oneTick(benchmark::State& state) {
    Aiming aiming;
    for (auto _ : state) {
        aiming.tick();
        benchmark::DoNotOptimize(aiming.game->trajectory.points.data());
    }
    state.counters["preview_points"] = static_cast<double>(aiming.game->trajectory.pointCount());
}
BENCHMARK(oneTick)->Unit(benchmark::kMicrosecond);

// Frames and single ticks measured in turns within one run, so the ratio holds on any
// machine and under any load.
void frameAt4x(benchmark::State& state) {
    Aiming aiming;
    Aiming reference;
    aiming.frame();  // the first frame catches up from the set-up
    unsigned ticks = 0;
    double frameTime = 0.0;
    double tickTime = 0.0;
    for (auto _ : state) {
        const double before = threadSeconds();
        ticks = aiming.frame();
        frameTime += threadSeconds() - before;
        benchmark::DoNotOptimize(aiming.game->trajectory.points.data());

        state.PauseTiming();
        const double tickStart = threadSeconds();
        reference.tick();
        tickTime += threadSeconds() - tickStart;
        benchmark::DoNotOptimize(reference.game->trajectory.points.data());
        state.ResumeTiming();
    }
    state.counters["ticks_per_frame"] = ticks;
    state.counters["frame_over_tick"] = frameTime / tickTime;
}
BENCHMARK(frameAt4x)->Unit(benchmark::kMicrosecond);

}  // namespace

