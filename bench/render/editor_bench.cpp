// The editor under Xvfb: how long the live map takes to its first answer while the editor
// draws its frames on the other core, and the CPU time of an editor frame with its overlays
// (the level, the ring of winning aims, the marks and the panel) against a bare frame.
#include <GLFW/glfw3.h>
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/editor/editor_picture.hpp"
#include "app/platform/heap_mapped.hpp"
#include "bench_window.hpp"
#include "editor/editor_controls.hpp"
#include "editor/editor_help.hpp"
#include "editor/editor_solver.hpp"
#include "editor/level_editor.hpp"
#include "levels/level_reader.hpp"
#include "render/gl.hpp"
#include "render/scene.hpp"
#include "render/star_field.hpp"

namespace velmora {
namespace {

double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

LevelFile campaignLevel(const std::string& name) {
    LevelFile records;
    const Level level = readLevelFile("levels/" + name + ".lvl", std::cerr, records);
    if (!level.playable()) {
        std::cerr << "cannot read levels/" << name << ".lvl (run from the repository root)\n";
        std::exit(1);
    }
    return records;
}

// The editor's frame as its loop draws it: the level at its start, then the overlays.
struct EditorScene {
    explicit EditorScene(const std::string& name)
        : editor(campaignLevel(name), "levels/" + name + ".lvl"), controls(editor) {
        shown = editor.level().clone();
        shown.registerBodies();
        game = std::make_unique<Game>(shown, input, clock, GameOptions{.views = false});
        editor.select(EditedBody{EditKind::Planet, 1});
    }

    void draw(const BenchWindow& w) {
        drawScene(w.programs, *game, stars, clock);
        glDisable(GL_DEPTH_TEST);
        drawEditorOverlays(w.programs, EditorPicture{editor, controls, solver, false, std::nullopt,
                                                     help, allKeys});
        glEnable(GL_DEPTH_TEST);
        w.swap();
    }

    LevelEditor editor;
    EditorControls controls;
    EditorSolver solver;
    // The help line with the default keys, as a player without a settings file sees it.
    const std::vector<std::string> help = editorHelpLines(KeyBindings());
    const std::vector<std::string> allKeys = editorKeyList(KeyBindings());
    Clock clock = [] { return glfwGetTime(); };
    Level shown;
    InputState input;
    std::unique_ptr<Game> game;
    StarField stars = generateStars(2, 0.0);
};

const char* const levels[] = {"09-dark-lanes", "13-clockwork", "15-last-gate"};

// Wall seconds from the change to the first figures (every whole degree at every whole
// speed), the solver on every core the process may run on, while the main thread keeps
// drawing editor frames.
void BM_LiveMapFirstAnswerWhileDrawing(benchmark::State& state) {
    const BenchWindow& w = benchWindow();
    EditorScene scene(levels[state.range(0)]);
    state.SetLabel(levels[state.range(0)]);
    double total = 0.0;
    double frames = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // A change: the solver starts afresh.
        scene.editor.moveSelected(scene.editor.positionOf(EditedBody{EditKind::Planet, 1}), false);
        scene.solver.follow(scene.editor);
        do {
            scene.draw(w);
            scene.solver.poll();
            frames += 1.0;
        } while (!scene.solver.latest().figures);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        scene.editor.undo();
    }
    state.counters["first_answer_ms"] = total * 1000.0 / static_cast<double>(state.iterations());
    state.counters["frames_meanwhile"] = frames / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LiveMapFirstAnswerWhileDrawing)
    ->DenseRange(0, 2)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// CPU seconds of a frame: a bare one, the editor's with every overlay and a full ring.
void BM_EditorFrame(benchmark::State& state) {
    const BenchWindow& w = benchWindow();
    const bool overlays = state.range(0) == 1;
    EditorScene scene("15-last-gate");
    while (!scene.solver.latest().complete) {
        scene.solver.follow(scene.editor);
        scene.solver.poll();
    }
    state.SetLabel(overlays ? "editor frame, overlays and ring" : "bare frame");
    const auto frame = [&] {
        if (overlays) {
            scene.draw(w);
        } else {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            w.swap();
        }
    };
    for (int i = 0; i < 3; ++i) frame();
    const double start = processSeconds();
    for (auto _ : state) frame();
    state.counters["cpu_ms"] =
        (processSeconds() - start) * 1000.0 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EditorFrame)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// CPU seconds of the process per editor frame, every overlay drawn: 0 with the level still
// and its map complete, 1 while a body is dragged (a new level every frame, the solver
// following it), 2 still with the heap's free pages given back before every frame (the
// editor does it once a map is complete: the cost of the frame after that).
void BM_EditorDragFrame(benchmark::State& state) {
    const BenchWindow& w = benchWindow();
    const bool dragging = state.range(0) == 1;
    const bool trimmed = state.range(0) == 2;
    EditorScene scene("15-last-gate");
    const EditedBody dragged{EditKind::Planet, 1};
    const Vec2 start = scene.editor.positionOf(dragged);
    scene.editor.select(dragged);
    scene.solver.follow(scene.editor);
    while (!scene.solver.latest().complete) {
        scene.solver.follow(scene.editor);
        scene.solver.poll();
    }
    state.SetLabel(dragging ? "dragging" : trimmed ? "still, heap given back" : "still");
    int step = 0;
    const auto frame = [&] {
        if (dragging) {
            ++step;
            scene.editor.moveSelected(start + Vec2{static_cast<float>(step % 40), 0.0f}, false);
        }
        if (trimmed)
            returnFreeHeapPages();
        scene.solver.follow(scene.editor);
        scene.solver.poll();
        scene.draw(w);
    };
    for (int i = 0; i < 3; ++i) frame();
    const double start_ = processSeconds();
    for (auto _ : state) frame();
    state.counters["cpu_ms"] =
        (processSeconds() - start_) * 1000.0 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EditorDragFrame)->DenseRange(0, 2)->Iterations(120)->Unit(benchmark::kMillisecond);

const char* const shipped[] = {"01-first-flight",   "02-long-throw",   "03-crossing-traffic",
                               "04-falling-star",   "05-slingshot",    "06-moon-gate",
                               "07-counter-orbits", "08-hidden-mass",  "09-dark-lanes",
                               "10-event-horizon",  "11-moon-harvest", "12-twin-holes",
                               "13-clockwork",      "14-deep-well",    "15-last-gate"};

// Wall seconds from the release of a drag (ten frames, a new level in each) to the full
// map of the level let go, the editor drawing its frames meanwhile.
void BM_FullMapAfterRelease(benchmark::State& state) {
    const BenchWindow& w = benchWindow();
    EditorScene scene(shipped[state.range(0)]);
    state.SetLabel(shipped[state.range(0)]);
    const EditedBody dragged{EditKind::Planet, 1};
    scene.editor.select(dragged);
    const Vec2 start = scene.editor.positionOf(dragged);
    double total = 0.0;
    int round = 0;
    for (auto _ : state) {
        // Each round drags through states of its own: none is known from before.
        ++round;
        for (int step = 1; step <= 10; ++step) {
            scene.editor.moveSelected(start + Vec2{0.0f, 0.5f * static_cast<float>(step) +
                                                             7.0f * static_cast<float>(round)},
                                      false);
            scene.solver.follow(scene.editor);
            scene.solver.poll();
            scene.draw(w);
        }
        const auto released = std::chrono::steady_clock::now();
        do {
            scene.solver.follow(scene.editor);
            scene.draw(w);
            scene.solver.poll();
        } while (!scene.solver.latest().complete);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - released).count();
        // Back to the start, so every round drags the same states.
        while (scene.editor.undo()) {
        }
    }
    state.counters["full_map_ms"] = total * 1000.0 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FullMapAfterRelease)
    ->DenseRange(0, 14)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace velmora
