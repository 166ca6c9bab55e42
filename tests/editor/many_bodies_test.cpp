// The editor's model with several bodies at once, typed values, the grid, the view and the
// wheel: each operation, its undo and its redo.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "editor/editor_controls.hpp"
#include "editor/editor_panel.hpp"
#include "editor/value_form.hpp"
#include "levels/level_reader.hpp"

using namespace velmora;

namespace {

// A start and a target, a third planet with a moon, a black hole.
LevelFile sky() {
    LevelFile file = LevelEditor::newLevel();
    file.planets.push_back({60.0f, 20.0f, {0.5f, 0.5f, 0.5f}, {640.0f, 360.0f}, {0.0f, 0.0f}});
    file.moons.push_back({2.0f, 6.0f, {0.7f, 0.7f, 0.7f}, 2, 60.0f, 90.0f, 0});
    file.blackHoles.push_back({40.0f, {640.0f, 600.0f}, {0.0f, 0.0f}});
    return file;
}

const EditedBody third{EditKind::Planet, 2};
const EditedBody moon{EditKind::Moon, 0};
const EditedBody hole{EditKind::BlackHole, 0};

// Undo gives back the state before, redo the one after, to the last value.
void expectUndoRedo(LevelEditor& editor, const std::string& before) {
    const std::string after = editor.text();
    ASSERT_NE(after, before);
    ASSERT_TRUE(editor.undo());
    EXPECT_EQ(editor.text(), before);
    ASSERT_TRUE(editor.redo());
    EXPECT_EQ(editor.text(), after);
}

TEST(ManyBodies, BoxAndShiftClickChooseBodiesAndAGroupMovesAsOneStep) {
    LevelEditor editor(sky(), "levels/sky.lvl");
    EditorControls controls(editor);
    // A box round the third planet and its moon, from empty space.
    controls.press({580.0f, 300.0f}, false);
    controls.drag({700.0f, 440.0f}, false);
    controls.release();
    EXPECT_EQ(editor.chosen(), (std::vector<EditedBody>{third, moon}));
    // Shift+click adds the black hole, and a second one takes it out again.
    controls.press({640.0f, 600.0f}, false, true);
    controls.release();
    EXPECT_TRUE(editor.isChosen(hole));
    controls.press({640.0f, 600.0f}, false, true);
    controls.release();
    EXPECT_FALSE(editor.isChosen(hole));
    controls.press({640.0f, 600.0f}, false, true);
    controls.release();

    // Dragged by the planet: all three move by the drag, the moon with its planet.
    const std::string before = editor.text();
    controls.press({640.0f, 360.0f}, false);
    for (float step = 1.0f; step <= 4.0f; step += 1.0f)
        controls.drag(Vec2{640.0f, 360.0f} + step * Vec2{25.0f, -10.0f}, false);
    controls.release();
    EXPECT_EQ(editor.file().planets[2].position, (Vec2{740.0f, 320.0f}));
    EXPECT_EQ(editor.file().blackHoles[0].position, (Vec2{740.0f, 560.0f}));
    EXPECT_EQ(editor.file().moons[0].distance, 60.0f);
    EXPECT_EQ(editor.file().moons[0].angle, 90.0f);
    EXPECT_EQ(editor.chosen().size(), 3u);
    expectUndoRedo(editor, before);
}

TEST(ManyBodies, AMoonMovedWithoutItsPlanetGoesRoundIt) {
    LevelEditor editor(sky(), "levels/sky.lvl");
    editor.select(moon);
    editor.toggle(hole);
    const std::string before = editor.text();
    // The moon at (640, 420) moved by (60, -60) is at (700, 360), 60 right of its planet.
    ASSERT_TRUE(editor.moveChosenBy({60.0f, -60.0f}, false).accepted);
    EXPECT_EQ(editor.file().moons[0].distance, 60.0f);
    EXPECT_EQ(editor.file().moons[0].angle, 0.0f);
    EXPECT_EQ(editor.file().planets[2].position, (Vec2{640.0f, 360.0f}));
    expectUndoRedo(editor, before);
}

TEST(ManyBodies, DeleteKeepsTheStartAndTargetAndTakesMoonsWithTheirPlanet) {
    LevelEditor editor(sky(), "levels/sky.lvl");
    editor.selectAll();
    ASSERT_EQ(editor.chosen().size(), 5u);
    const std::string before = editor.text();
    ASSERT_TRUE(editor.removeSelected().accepted);
    EXPECT_EQ(editor.file().planets.size(), 2u);
    EXPECT_TRUE(editor.file().moons.empty());
    EXPECT_TRUE(editor.file().blackHoles.empty());
    expectUndoRedo(editor, before);
    // Only the start and target chosen: nothing to delete, said so.
    editor.select(EditedBody{EditKind::Planet, 0});
    editor.toggle(EditedBody{EditKind::Planet, 1});
    EXPECT_FALSE(editor.removeSelected().accepted);
}

TEST(ManyBodies, DuplicateAndPasteCopyPlanetsWithTheirMoons) {
    LevelEditor editor(sky(), "levels/sky.lvl");
    editor.select(third);
    const std::string before = editor.text();
    ASSERT_TRUE(editor.duplicate().accepted);
    ASSERT_EQ(editor.file().planets.size(), 4u);
    ASSERT_EQ(editor.file().moons.size(), 2u);
    EXPECT_EQ(editor.file().planets[3].position, (Vec2{690.0f, 310.0f}));
    EXPECT_EQ(editor.file().moons[1].planet, 3u);
    EXPECT_EQ(editor.file().moons[1].distance, 60.0f);
    // The copy is the selection: the planet and its moon.
    EXPECT_EQ(editor.chosen(),
              (std::vector<EditedBody>{{EditKind::Planet, 3}, {EditKind::Moon, 1}}));
    expectUndoRedo(editor, before);

    // A moon copied alone is pasted round its own planet, where the cursor puts it.
    editor.select(moon);
    const Clipboard clip = editor.copyChosen();
    const std::string beforePaste = editor.text();
    ASSERT_TRUE(editor.paste(clip, {580.0f, 360.0f}).accepted);
    const MoonRecord& pasted = editor.file().moons.back();
    EXPECT_EQ(pasted.planet, 2u);
    EXPECT_EQ(pasted.distance, 60.0f);
    EXPECT_EQ(pasted.angle, 180.0f);
    expectUndoRedo(editor, beforePaste);
    // Nothing copied: refused in words.
    EXPECT_FALSE(editor.paste(Clipboard{}, {0.0f, 0.0f}).accepted);
}

TEST(ManyBodies, TypedValuesAreOneStepCheckedByTheReader) {
    LevelEditor editor(sky(), "levels/sky.lvl");
    editor.select(third);
    ValueForm form(editor);
    ASSERT_EQ(form.rows()[0].label, "x");
    EXPECT_EQ(form.textOf(0), "640");
    for (const char c : std::string("700.5")) form.type(static_cast<char32_t>(c));
    form.next(false);
    for (const char c : std::string("-80")) form.type(static_cast<char32_t>(c));
    const std::string before = editor.text();
    ASSERT_TRUE(form.apply(editor).accepted);
    EXPECT_EQ(editor.file().planets[2].position, (Vec2{700.5f, -80.0f}));
    EXPECT_EQ(form.textOf(0), "700.5");
    // Both values in one step.
    expectUndoRedo(editor, before);

    // Not a number: refused, nothing changes, the field stays to be mended.
    form.next(false);
    form.type('x');
    const std::string now = editor.text();
    const EditOutcome refused = form.apply(editor);
    EXPECT_FALSE(refused.accepted);
    EXPECT_EQ(refused.message, "Error: radius \"x\" is not a number");
    EXPECT_EQ(editor.text(), now);

    // A moon: its angle, turn and mass in words; the reader's own refusal of a mass.
    editor.select(moon);
    ValueForm moonForm(editor);
    const std::vector<std::string> lines = editorPanelLines(editor, false, &moonForm);
    const bool saysConvention = std::ranges::any_of(lines, [](const std::string& line) {
        return line.find("angle: 90  degrees, counter-clockwise from the right") !=
               std::string::npos;
    });
    EXPECT_TRUE(saysConvention);
    EXPECT_EQ(editor.setValues({{BodyField::Direction, 1.0f}, {BodyField::Angle, 45.0f}}).accepted,
              true);
    EXPECT_EQ(editor.file().moons[0].direction, 1u);
    EXPECT_EQ(editor.file().moons[0].angle, 45.0f);
    const EditOutcome heavy = editor.setValues({{BodyField::Mass, 31.0f}});
    EXPECT_FALSE(heavy.accepted);
    EXPECT_NE(heavy.message.find("Moon's mass is too large"), std::string::npos);
    EXPECT_FALSE(editor.setValues({{BodyField::Planet, 7.0f}}).accepted);
}

TEST(ManyBodies, ArrowNudgesInARowAreOneStep) {
    LevelEditor editor(sky(), "levels/sky.lvl");
    EditorControls controls(editor);
    editor.select(hole);
    const std::string before = editor.text();
    for (int i = 0; i < 3; ++i) controls.act(KeyAction::NudgeRight, {0.0f, 0.0f});
    controls.act(KeyAction::NudgeDown, {0.0f, 0.0f}, true);
    EXPECT_EQ(editor.file().blackHoles[0].position.x, 643.0f);
    EXPECT_FLOAT_EQ(editor.file().blackHoles[0].position.y, 599.9f);
    ASSERT_TRUE(editor.undo());
    EXPECT_EQ(editor.text(), before);
    // Nothing selected: the view moves and the level stays.
    editor.select(std::nullopt);
    const std::string level = editor.text();
    controls.act(KeyAction::NudgeRight, {0.0f, 0.0f});
    EXPECT_EQ(controls.view().centre, (Vec2{768.0f, 360.0f}));
    EXPECT_EQ(editor.text(), level);
}

TEST(ManyBodies, TheGridSnapsPositionsToItsStep) {
    LevelEditor editor(sky(), "levels/sky.lvl");
    EditorControls controls(editor);
    controls.act(KeyAction::Grid, {0.0f, 0.0f});
    controls.act(KeyAction::Grid, {0.0f, 0.0f});
    ASSERT_EQ(editor.grid(), 20.0f);
    editor.select(hole);
    const std::string before = editor.text();
    ASSERT_TRUE(editor.moveSelected({553.0f, 511.0f}, true).accepted);
    EXPECT_EQ(editor.file().blackHoles[0].position, (Vec2{560.0f, 520.0f}));
    expectUndoRedo(editor, before);
    // Dragged while the grid shows, it snaps without Ctrl; so does a body added.
    controls.press({560.0f, 520.0f}, false);
    controls.drag({613.0f, 489.0f}, false);
    controls.release();
    EXPECT_EQ(editor.file().blackHoles[0].position, (Vec2{620.0f, 480.0f}));
    controls.act(KeyAction::AddPointMass, {333.0f, 111.0f});
    EXPECT_EQ(editor.file().pointMasses.back().position, (Vec2{340.0f, 120.0f}));
    // Without snap, tenths as ever; the step after the last is no grid.
    editor.select(hole);
    ASSERT_TRUE(editor.moveSelected({553.04f, 511.0f}, false).accepted);
    EXPECT_FLOAT_EQ(editor.file().blackHoles[0].position.x, 553.0f);
    controls.act(KeyAction::Grid, {0.0f, 0.0f});
    controls.act(KeyAction::Grid, {0.0f, 0.0f});
    EXPECT_EQ(editor.grid(), 0.0f);
}

TEST(ManyBodies, ZoomedOutABodyOffTheScreenIsReachedAndHitAsWideAsEver) {
    LevelFile file = sky();
    file.pointMasses.push_back({30.0f, {-210.0f, 200.0f}, 0.0f, 0.0f});
    LevelEditor editor(file, "levels/sky.lvl");
    EditorControls controls(editor);
    controls.act(KeyAction::FitView, {0.0f, 0.0f});
    const EditorView& view = controls.view();
    ASSERT_LT(view.zoom, 1.0f);
    const Vec2 onScreen = view.toScreen({-210.0f, 200.0f});
    EXPECT_GE(onScreen.x, 0.0f);
    EXPECT_NEAR(view.toLevel(onScreen).x, -210.0f, 1e-3f);
    // Ten screen units beside it still hits it: the reach is the screen's, not the level's.
    controls.press(onScreen + Vec2{10.0f, 0.0f}, false);
    controls.release();
    EXPECT_EQ(editor.selected(), (EditedBody{EditKind::PointMass, 0}));
    // The wheel over empty space zooms about the pointer, which stays on its point.
    const Vec2 pointer{900.0f, 100.0f};
    const Vec2 under = view.toLevel(pointer);
    controls.wheel(pointer, 2, false);
    EXPECT_NEAR(controls.view().toLevel(pointer).x, under.x, 1e-3f);
    EXPECT_NEAR(controls.view().toLevel(pointer).y, under.y, 1e-3f);
}

TEST(ManyBodies, WheelNotchesOverABodyChangeItAsOneStep) {
    LevelEditor editor(sky(), "levels/sky.lvl");
    EditorControls controls(editor);
    editor.select(hole);
    const std::string before = editor.text();
    // Over the third planet, not the selected black hole.
    for (int i = 0; i < 5; ++i) controls.wheel({640.0f, 360.0f}, 1, false);
    EXPECT_EQ(editor.selected(), third);
    EXPECT_EQ(editor.file().planets[2].radius, 25.0f);
    EXPECT_EQ(controls.view().zoom, 1.0f);
    ASSERT_TRUE(editor.undo());
    EXPECT_EQ(editor.text(), before);
    ASSERT_TRUE(editor.redo());
    EXPECT_EQ(editor.file().planets[2].radius, 25.0f);
}

}  // namespace
