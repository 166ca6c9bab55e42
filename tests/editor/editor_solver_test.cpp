// The editor's live map through a drag: each state of a drag gets its coarse pass only, the
// state kept gets every pass, and a state shown before comes back with what its map had.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "editor/editor_solver.hpp"
#include "editor/level_editor.hpp"
#include "levels/level_reader.hpp"

using namespace velmora;

namespace {

LevelFile shippedFile(const std::string& name) {
    LevelFile records;
    std::ostringstream messages;
    readLevelFile(std::string(VELMORA_SOURCE_DIR) + "/levels/" + name + ".lvl", messages, records);
    return records;
}

// Polls the solver (following the editor each time, as the editor's frames do) until done
// says so; false after two minutes.
template <class Done>
bool followUntil(EditorSolver& solver, const LevelEditor& editor, Done done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (std::chrono::steady_clock::now() < end) {
        solver.follow(editor);
        solver.poll();
        if (done(solver.latest()))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

TEST(EditorSolver, ADragGetsCoarsePassesAndTheKeptStateEveryPass) {
    LevelEditor editor(shippedFile("15-last-gate"), "levels/15-last-gate.lvl");
    const EditedBody target{EditKind::Planet, 1};
    editor.select(target);
    const Vec2 start = editor.positionOf(target);
    EditorSolver solver(2);

    // The untouched level, played whole.
    ASSERT_TRUE(followUntil(solver, editor, [](const LiveMapSnapshot& s) { return s.complete; }));
    const LiveMapSnapshot before = solver.latest();

    // A drag: a new state every frame, each answered by its coarse pass and held there.
    for (int frame = 1; frame <= 4; ++frame) {
        editor.moveSelected(start + Vec2{3.0f * frame, 0.0f}, false);
        solver.follow(editor);
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (solver.poll(),
               solver.latest().passesDone == 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        solver.poll();
        EXPECT_EQ(solver.latest().passesDone, 1u) << frame;
        EXPECT_FALSE(solver.latest().complete) << frame;
    }
    // Released: the kept state goes on to every aim.
    ASSERT_TRUE(followUntil(solver, editor, [](const LiveMapSnapshot& s) { return s.complete; }));
    EXPECT_EQ(solver.latest().played, aimCount);

    // Back where it was: the first state's map, at once and the same.
    while (editor.undo()) {
    }
    solver.follow(editor);
    ASSERT_TRUE(followUntil(solver, editor, [](const LiveMapSnapshot& s) { return s.complete; }));
    ASSERT_TRUE(solver.latest().figures && before.figures);
    EXPECT_EQ(solver.latest().figures->won, before.figures->won);
    EXPECT_EQ(solver.latest().figures->windows, before.figures->windows);
    EXPECT_EQ(solver.latest().figures->widest, before.figures->widest);
    EXPECT_EQ(*solver.latest().states, *before.states);
}

}  // namespace
