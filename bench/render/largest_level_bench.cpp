// Frame rate of the largest level the reader takes, with every overlay on: the tick's work
// (the preview of a resting ship, the centre of mass), the scene with the field view
// sampled afresh, a picked planet, the HUD with its FPS line, and the swap.
//
// The level holds planets, the costliest bodies to draw; the count runs up to the body
// limit. "CPU" is the whole process's CPU time (llvmpipe rasterises on worker threads):
// frames_per_cpu_second is the frame rate the machine gives when the game has one core to
// itself, the steady figure on a shared machine; fps_wall what this run saw.
#include <GLFW/glfw3.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

#include "app/hud/hud.hpp"
#include "bench_window.hpp"
#include "levels/level_limits.hpp"
#include "render/gl.hpp"
#include "render/programs.hpp"
#include "render/render_state.hpp"
#include "render/scene.hpp"
#include "render/star_field.hpp"
#include "render/text.hpp"

namespace velmora {
namespace {

// The start and target planets, then small planets on a grid between them.
Level planetLevel(std::uint64_t bodies) {
    Level level;
    level.planets.emplace_back(100.0f, Vec2{150.0f, 360.0f});
    level.planets.back().radius = 30.0f;
    level.planets.emplace_back(80.0f, Vec2{1130.0f, 360.0f});
    level.planets.back().radius = 25.0f;
    for (std::uint64_t i = 2; i < bodies; ++i) {
        const float x = 250.0f + static_cast<float>((i * 37) % 780);
        const float y = 30.0f + static_cast<float>((i * 53) % 660);
        level.planets.emplace_back(0.5f, Vec2{x, y});
        level.planets.back().radius = 4.0f;
        level.planets.back().color = {0.6f, 0.6f, 0.7f};
    }
    level.registerBodies();
    return level;
}

void largestLevelFrame(benchmark::State& state) {
    const BenchWindow& w = benchWindow();
    Level level = planetLevel(static_cast<std::uint64_t>(state.range(0)));
    InputState input;
    const Clock clock = [] { return glfwGetTime(); };
    Game game(level, input, clock);
    input.showFps = true;
    input.showTrajectory = true;
    input.showCenterOfMass = true;
    input.showField = true;
    game.session.selection.selectedPlanet = 1;
    const StarField stars = generateStars(2, 0.0);
    Hud hud;
    for (auto _ : state) {
        game.beginFrame(glfwGetTime());
        game.tick();
        drawScene(w.programs, game, stars, clock);
        hud.update(game);
        hud.draw(w.programs, game);
        glfwSwapBuffers(w.handle);
        glfwPollEvents();
    }
    state.counters["bodies"] = static_cast<double>(level.registry.size());
    state.counters["frames_per_cpu_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(largestLevelFrame)
    ->Arg(2)
    ->Arg(12)
    ->Arg(50)
    ->Arg(100)
    ->Arg(static_cast<std::int64_t>(maxLevelBodies))
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
}  // namespace velmora
