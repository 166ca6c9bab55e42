// Frame cost of the renderer under Xvfb: a bare frame (clear and swap) against the
// busiest frame the game draws, every overlay on and the HUD's panels and lines on top.
//
// Mesa's llvmpipe rasterises on worker threads, so "Time" is wall-clock time and "CPU" the
// whole process's CPU time; the latter is the steadier figure on a shared machine.
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string_view>

#include "levels/level_reader.hpp"
#include "render/field_view.hpp"
#include "render/gl.hpp"
#include "render/programs.hpp"
#include "render/render_state.hpp"
#include "render/scene.hpp"
#include "render/shapes.hpp"
#include "render/star_field.hpp"
#include "render/text.hpp"

namespace velmora {
namespace {

// Two point masses, four planets, two moons and a black hole.
constexpr std::string_view busyLevel = R"(2
300 640 620 0 0
200 1150 120 0 0
4
100 30 1.0 0.35 0.2 200 360 0 0
80 25 0.3 0.8 0.4 1080 360 0 0
150 45 0.85 0.75 0.55 640 200 0 0
60 20 0.4 0.6 0.9 900 560 0 0
2
5 8 0.7 0.7 0.7 1 60 90 0
4 6 0.9 0.6 0.6 2 90 200 1
1
120 420 560 0 0
)";

// The window and the game's context, made once for the whole run.
struct Window {
    Window() {
        if (glfwInit() != GLFW_TRUE) {
            std::cerr << "no window system (run under xvfb-run)\n";
            std::exit(1);
        }
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
        glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
        glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
        glfwWindowHint(GLFW_SAMPLES, 4);
        handle = glfwCreateWindow(1280, 720, "Velmora", nullptr, nullptr);
        if (handle == nullptr) {
            std::cerr << "could not create the window\n";
            std::exit(1);
        }
        glfwMakeContextCurrent(handle);
        if (gladLoadGL(glfwGetProcAddress) == 0) {
            std::cerr << "could not load OpenGL\n";
            std::exit(1);
        }
        setRenderState();
        programs = buildPrograms();
        setLight(programs);
        loadGlyphs();
    }

    void swap() const {
        glfwSwapBuffers(handle);
        glfwPollEvents();
    }

    GLFWwindow* handle = nullptr;
    Programs programs;
};

Window& window() {
    static Window w;
    return w;
}

Level busyRegisteredLevel() {
    std::ostringstream messages;
    Level level = parseLevel(busyLevel, "levels/busy.lvl", messages);
    level.registerBodies();
    return level;
}

// The game with every overlay on: trajectory, centre of mass, field view, a picked planet,
// three boxes in flight.
struct BusyGame {
    BusyGame() : level(busyRegisteredLevel()), game(level, input, clock) {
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
};

// What the HUD draws over a frame: two panels and six lines.
void drawHudStandIn(const Programs& programs) {
    const Vec4 panel{0.0f, 0.0f, 0.0f, 0.3f};
    const Vec3 text{0.5f, 0.8f, 0.2f};
    drawRect(programs.guiProgram, 5.0f, 3.0f, 258.0f, 60.0f, panel);
    drawRect(programs.guiProgram, 5.0f, 593.0f, 178.0f, 120.0f, panel);
    drawText(programs.textProgram, "Launch angle: 90.0", 10.0f, 10.0f, 0.5f, text);
    drawText(programs.textProgram, "Launch speed:  3.0", 10.0f, 40.0f, 0.5f, text);
    drawText(programs.textProgram, "Level: busy", 10.0f, 690.0f, 0.5f, text);
    drawText(programs.textProgram, "Score: 0", 10.0f, 660.0f, 0.5f, text);
    drawText(programs.textProgram, "FPS: 60", 10.0f, 630.0f, 0.5f, text);
    drawText(programs.textProgram, "Paused", 10.0f, 600.0f, 0.5f, text);
}

void BM_BareFrame(benchmark::State& state) {
    const Window& w = window();
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        w.swap();
    }
}

void BM_BusyFrame(benchmark::State& state) {
    const Window& w = window();
    BusyGame busy;
    for (auto _ : state) {
        drawScene(w.programs, busy.game, busy.stars, busy.clock);
        drawHudStandIn(w.programs);
        w.swap();
    }
}

void BM_BusyFrameWithoutFieldView(benchmark::State& state) {
    const Window& w = window();
    BusyGame busy;
    busy.input.showField = false;
    for (auto _ : state) {
        drawScene(w.programs, busy.game, busy.stars, busy.clock);
        drawHudStandIn(w.programs);
        w.swap();
    }
}

// One part of the busy frame on its own, after a clear, with the swap.
template <typename Part>
void partFrame(benchmark::State& state, Part part) {
    const Window& w = window();
    BusyGame busy;
    busy.game.fieldGrid.sample(fieldColumns, fieldRows, busy.level.registry, 1280.0f, 720.0f);
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        part(w.programs, busy);
        w.swap();
    }
}

void BM_StarsFrame(benchmark::State& state) {
    partFrame(state, [](const Programs& p, BusyGame& busy) {
        drawStars(busy.stars, p.gradientProgram, busy.clock);
    });
}

void BM_FieldViewFrame(benchmark::State& state) {
    partFrame(state, [](const Programs& p, BusyGame& busy) {
        drawFieldView(busy.game.fieldGrid, p.fieldViewProgram);
    });
}

void BM_HudFrame(benchmark::State& state) {
    partFrame(state, [](const Programs& p, BusyGame&) { drawHudStandIn(p); });
}

void BM_BodiesFrame(benchmark::State& state) {
    partFrame(state, [](const Programs& p, BusyGame& busy) {
        busy.input.showField = false;
        drawScene(p, busy.game, {}, busy.clock);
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
BENCHMARK(BM_FieldSample)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
