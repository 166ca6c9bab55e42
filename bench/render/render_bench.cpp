// Frame cost of the renderer under Xvfb: a bare frame (clear and swap) against the
// busiest frame the game draws: the busiest shipped level, every overlay on, and the HUD
// with its FPS line on top.
//
// Mesa's llvmpipe rasterises on worker threads, so "Time" is wall-clock time and "CPU" the
// whole process's CPU time; the latter is the steadier figure on a shared machine, and
// ratio_to_bare is the CPU time of a frame over that of a bare frame in the same run.
#include <GLFW/glfw3.h>
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdlib>
#include <iostream>
#include <string_view>

#include "app/hud/hud.hpp"
#include "bench_window.hpp"
#include "levels/level_reader.hpp"
#include "render/body_drawing.hpp"
#include "render/field_view.hpp"
#include "render/gl.hpp"
#include "render/mesh_drawing.hpp"
#include "render/programs.hpp"
#include "render/render_state.hpp"
#include "render/scene.hpp"
#include "render/shapes.hpp"
#include "render/star_field.hpp"
#include "render/text.hpp"

namespace velmora {
namespace {

// The busiest level of the campaign: seven planets, two moons, two point masses and a
// black hole. Read from the working directory, like the game (bench/run.sh runs from the
// repository root).
constexpr const char* busiestLevel = "levels/15-last-gate.lvl";

Level busyRegisteredLevel() {
    Level level = readLevelFile(busiestLevel);
    if (!level.playable()) {
        std::cerr << "cannot read " << busiestLevel << " (run from the repository root)\n";
        std::exit(1);
    }
    level.registerBodies();
    return level;
}

// The game with every overlay on: trajectory, centre of mass, field view, a picked planet,
// three boxes in flight.
struct BusyGame {
    BusyGame() : level(busyRegisteredLevel()), game(level, input, clock) {
        input.showFps = true;
        input.showTrajectory = true;
        input.showCenterOfMass = true;
        input.showField = true;
        game.session.selection.selectedPlanet = 2;
        game.ship.heading = 1.2f;
        game.ship.launchSpeed = 3.0f;
        game.ship.position = level.planets[0].position + 50.0f * direction(1.2f);
        game.trajectory.predict();
        game.centerOfMass.compute(level.registry);
        for (const Vec2 at : {Vec2{300.0f, 450.0f}, Vec2{330.0f, 470.0f}, Vec2{360.0f, 500.0f}}) {
            level.boxes.emplace_back(at, Vec2{1.0f, 1.0f}, level.registry);
        }
    }

    Clock clock = [] { return glfwGetTime(); };
    Level level;
    InputState input;
    Game game;
    StarField stars = generateStars(2, 0.0);
    Hud hud;
};

// CPU seconds of the whole process: llvmpipe rasterises on worker threads, and on a shared
// machine wall time is mostly waiting for a core.
double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Mean CPU seconds of a bare frame in this run, for the other frames' ratios.
double bareFrameSeconds = 0.0;

// Runs frames and reports their mean CPU time and its ratio to the bare frame of the same
// run; returns the mean. A few frames first, untimed: llvmpipe compiles its shader code
// for a new draw state on first use.
template <typename Frame>
double timeFrames(benchmark::State& state, Frame frame) {
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    const double start = processSeconds();
    for (auto _ : state) {
        frame();
    }
    const double mean = (processSeconds() - start) / static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = mean * 1000.0;
    if (bareFrameSeconds > 0.0) {
        state.counters["ratio_to_bare"] = mean / bareFrameSeconds;
    }
    return mean;
}

void BM_BareFrame(benchmark::State& state) {
    const BenchWindow& w = benchWindow();
    // The benchmark library calls this again with more iterations until the time is
    // long enough; the last, longest run is the one kept.
    bareFrameSeconds = 0.0;
    bareFrameSeconds = timeFrames(state, [&] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        w.swap();
    });
}

void BM_BusyFrame(benchmark::State& state) {
    const BenchWindow& w = benchWindow();
    BusyGame busy;
    timeFrames(state, [&] {
        drawScene(w.programs, busy.game, busy.stars, busy.clock);
        // As the game loop does: the field view hides the HUD, which is then not drawn.
        if (!busy.input.showField) {
            busy.hud.update(busy.game);
            busy.hud.draw(w.programs, busy.game);
        }
        w.swap();
    });
}

// The same level with no overlay at all: the frame the busy one is measured against.
void BM_PlainFrame(benchmark::State& state) {
    const BenchWindow& w = benchWindow();
    BusyGame busy;
    busy.input.showField = false;
    busy.input.showTrajectory = false;
    busy.input.showCenterOfMass = false;
    busy.game.session.selection.selectedPlanet = -1;
    timeFrames(state, [&] {
        drawScene(w.programs, busy.game, busy.stars, busy.clock);
        busy.hud.update(busy.game);
        busy.hud.draw(w.programs, busy.game);
        w.swap();
    });
}

void BM_BusyFrameWithoutFieldView(benchmark::State& state) {
    const BenchWindow& w = benchWindow();
    BusyGame busy;
    busy.input.showField = false;
    timeFrames(state, [&] {
        drawScene(w.programs, busy.game, busy.stars, busy.clock);
        busy.hud.update(busy.game);
        busy.hud.draw(w.programs, busy.game);
        w.swap();
    });
}

// One part of the busy frame on its own, after a clear, with the swap.
template <typename Part>
void partFrame(benchmark::State& state, Part part) {
    const BenchWindow& w = benchWindow();
    BusyGame busy;
    busy.game.fieldGrid.sample(fieldColumns, fieldRows, busy.level.registry, 1280.0f, 720.0f);
    timeFrames(state, [&] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        part(w.programs, busy);
        w.swap();
    });
}

void BM_StarsFrame(benchmark::State& state) {
    partFrame(state, [](const Programs& p, BusyGame& busy) {
        drawStars(busy.stars, p.gradientProgram, busy.clock);
    });
}

// The plain one-draw-per-star path, for comparison in the same run.
void BM_StarsFrameOneByOne(benchmark::State& state) {
    partFrame(state, [](const Programs& p, BusyGame& busy) {
        drawStarsOneByOne(busy.stars, p.gradientProgram, busy.clock);
    });
}

void BM_FieldViewFrame(benchmark::State& state) {
    partFrame(state, [](const Programs& p, BusyGame& busy) {
        drawFieldView(busy.game.fieldGrid, p.fieldViewProgram);
    });
}

// The indexed mesh the view was drawn from before its samples became a texture.
void BM_FieldViewFrameMesh(benchmark::State& state) {
    partFrame(state, [](const Programs& p, BusyGame& busy) {
        drawFieldViewMesh(busy.game.fieldGrid, p.fieldViewProgram);
    });
}

// The plain triangle list with the depth test, for comparison in the same run.
void BM_FieldViewFrameTriangles(benchmark::State& state) {
    partFrame(state, [](const Programs& p, BusyGame& busy) {
        drawFieldViewTriangles(busy.game.fieldGrid, p.fieldViewProgram);
    });
}

void BM_HudFrame(benchmark::State& state) {
    partFrame(state, [](const Programs& p, BusyGame& busy) {
        busy.hud.update(busy.game);
        busy.hud.draw(p, busy.game);
    });
}

void BM_BodiesFrame(benchmark::State& state) {
    partFrame(state, [](const Programs& p, BusyGame& busy) {
        busy.input.showField = false;
        drawScene(p, busy.game, {}, busy.clock);
    });
}

// The busy frame's bodies part by part, each alone after a clear, at the depths and in the
// programs the scene draws them with.
void BM_InfluenceDiscsFrame(benchmark::State& state) {
    partFrame(state, [](const Programs& p, BusyGame& busy) {
        const Planet& picked = busy.level.planets[2];
        drawCircle(picked, p.gravFieldProgram, picked.influenceRadius, -0.5f);
        for (const PointMass& body : busy.level.pointMasses) {
            drawCircle(body, p.gravFieldProgram, body.influenceRadius, -0.5f);
        }
    });
}

void BM_LitDiscsFrame(benchmark::State& state) {
    partFrame(state, [](const Programs& p, BusyGame& busy) {
        for (const Planet& body : busy.level.planets) {
            useProgram(p.lightingProgram, body.color);
            drawCircle(body, p.lightingProgram, body.radius, 0.0f);
        }
        for (const Moon& body : busy.level.moons) {
            useProgram(p.lightingProgram, body.color);
            drawCircle(body, p.lightingProgram, body.radius, 0.0f);
        }
    });
}

void BM_GlowsAndMarksFrame(benchmark::State& state) {
    partFrame(state, [](const Programs& p, BusyGame& busy) {
        for (const BlackHole& hole : busy.level.blackHoles) {
            useProgram(p.gradientProgram, Vec3{1.0f, 1.0f, 1.0f});
            drawCircle(hole, p.gradientProgram, 1.2f * hole.radius, 0.4f);
        }
        useProgram(p.gradientProgram, Vec3{255.0f, 255.0f, 0.0f});
        drawCircle(busy.game.centerOfMass, p.gradientProgram, 10.0f, 0.7f);
        for (const Planet& body : busy.level.planets) {
            useProgram(p.atmosphereProgram, Vec3{0.0f, 0.0f, 1.0f});
            drawCircle(body, p.atmosphereProgram,
                       1.1f * body.radius * static_cast<float>(body.mark) / 100.0f, 0.5f);
        }
    });
}

void BM_PreviewFrame(benchmark::State& state) {
    partFrame(state, [](const Programs& p, BusyGame& busy) {
        draw(busy.game.trajectory, p.simpleProgram);
    });
}

// Sampling the field grid alone (the core's part of the field view).
void BM_FieldSample(benchmark::State& state) {
    BusyGame busy;
    for (auto _ : state) {
        busy.game.fieldGrid.sample(fieldColumns, fieldRows, busy.level.registry, 1280.0f, 720.0f);
        benchmark::DoNotOptimize(busy.game.fieldGrid.vertices.data());
    }
}

BENCHMARK(BM_BareFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(2.0);
BENCHMARK(BM_BusyFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(2.0);
BENCHMARK(BM_PlainFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(2.0);
BENCHMARK(BM_BusyFrameWithoutFieldView)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(2.0);
BENCHMARK(BM_StarsFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(1.0);
BENCHMARK(BM_StarsFrameOneByOne)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(1.0);
BENCHMARK(BM_FieldViewFrameTriangles)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(1.0);
BENCHMARK(BM_FieldViewFrameMesh)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(1.0);
BENCHMARK(BM_FieldViewFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(1.0);
BENCHMARK(BM_HudFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(1.0);
BENCHMARK(BM_BodiesFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(1.0);
BENCHMARK(BM_InfluenceDiscsFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(1.0);
BENCHMARK(BM_LitDiscsFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(1.0);
BENCHMARK(BM_GlowsAndMarksFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(1.0);
BENCHMARK(BM_PreviewFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(1.0);
BENCHMARK(BM_FieldSample)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace velmora
