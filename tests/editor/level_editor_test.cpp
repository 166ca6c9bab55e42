// The editor's model without a window: edits, undo and redo, and the reader's check of
// every state.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "editor/level_editor.hpp"
#include "editor/palette.hpp"
#include "levels/level_reader.hpp"
#include "support/level_bits.hpp"

using namespace velmora;
using velmora::testing::levelDifference;
using velmora::testing::recordDifference;

namespace {

// Reads a level from the source tree and returns the raw records that readLevelFile fills in
// beside the Level, since the editor starts from records. The validity check is an EXPECT, so
// after a failed read the test goes on with whatever the records hold.
LevelFile shipped(const std::string& name) {
    LevelFile records;
    std::ostringstream messages;
    const Level level = readLevelFile(std::string(VELMORA_SOURCE_DIR) + "/levels/" + name + ".lvl",
                                      messages, records);
    EXPECT_TRUE(level.valid) << name;
    return records;
}

// One random edit, as an author's mouse and keys could make it.
void randomEdit(LevelEditor& editor, std::mt19937& random) {
    // Both ranges begin below zero, so some edits land at negative coordinates.
    std::uniform_real_distribution<float> x(-50.0f, 1330.0f);
    std::uniform_real_distribution<float> y(-50.0f, 770.0f);
    const bool snap = random() % 3 == 0;
    // Braces fix the order of evaluation, so x is drawn before y and a seed gives the same edits
    // on each run.
    const Vec2 point{x(random), y(random)};
    // The remainder is 0 to 12, one for each label. Cases 3 and 4 share a body, so a drag comes up
    // twice as often as any other edit. A new case needs the divisor raised with it.
    switch (random() % 13) {
        case 0:
            // The remainder 0 to 3 is cast straight to EditKind, so this line has to change along
            // with the number of kinds.
            editor.add(static_cast<EditKind>(random() % 4), point, snap);
            break;
        case 1:
            editor.select(editor.bodyAt(point));
            break;
        case 2:
            editor.removeSelected();
            break;
        case 3:
        case 4: {
            // A drag of a few moves is one step.
            editor.beginGesture();
            // The count starts at 0 to 3 and runs up to 4, so a drag has one to four moves.
            // Whatever the start, the last move goes to point + (3, -3).
            for (unsigned i = random() % 4; i < 4; ++i)
                editor.moveSelected(point + Vec2{float(i), -float(i)}, snap);
            editor.endGesture();
            break;
        }
        case 5:
            // The notches run from -3 to 3. Zero is among them, so an edit that asks for no change
            // is tried too.
            editor.changeRadius(static_cast<int>(random() % 7) - 3);
            break;
        case 6:
            editor.changeMass(static_cast<int>(random() % 9) - 4);
            break;
        case 7:
            editor.setDrift(point, snap);
            break;
        case 8:
            editor.nextMoonPlanet();
            break;
        case 9:
            editor.flipMoonDirection();
            break;
        case 10:
            editor.nextColor(random() % 2 == 0);
            break;
        case 11:
            editor.swapStartAndTarget();
            break;
        case 12: {
            // Select some body of the level by its place.
            const Level& level = editor.level();
            // The empty check comes first because a remainder by zero moons would be undefined.
            // Planets need no such check: the start and target can't be deleted, so there are at
            // least two.
            if (!level.moons.empty() && random() % 2 == 0)
                editor.select(EditedBody{
                    EditKind::Moon, static_cast<std::uint32_t>(random() % level.moons.size())});
            else
                editor.select(EditedBody{
                    EditKind::Planet, static_cast<std::uint32_t>(random() % level.planets.size())});
            break;
        }
    }
}

}  // namespace

// Runs random edits, then walks the history to both ends. The start must come back in the records,
// in the built level and in the written text, and redo must lead to the same final text.
TEST(LevelEditor, RandomEditsUndoneToTheStartGiveTheStartBitForBit) {
    for (const std::string name : {"03-crossing-traffic", "13-clockwork", "15-last-gate"}) {
        const LevelFile start = shipped(name);
        LevelEditor editor(start, "levels/" + name + ".lvl");
        std::ostringstream messages;
        // The reference level is built from written text, not taken from the shipped file
        // directly, so it comes from the same records the editor was given.
        const Level startLevel = parseLevel(writeLevelText(start), editor.path(), messages);
        // One editor serves all six seeds. That works only because the last loop of each round
        // undoes everything, so the next seed begins at the shipped level again.
        for (unsigned seed = 1; seed <= 6; ++seed) {
            std::mt19937 random(seed);
            // Outcomes are ignored on purpose: many random edits are refused, and a refusal must
            // leave a state as sound as an accepted edit does.
            for (int i = 0; i < 120; ++i) randomEdit(editor, random);
            const std::string end = editor.text();
            // Every state held is one the reader takes without a word.
            EXPECT_EQ(LevelEditor::problemWith(editor.file(), editor.path()), std::nullopt);
            std::size_t steps = 0;
            while (editor.undo()) ++steps;
            // Guards against an empty success: if nearly all of the 120 edits were refused, the
            // comparisons below would pass without testing much.
            EXPECT_GT(steps, 10u) << name << " seed " << seed;
            EXPECT_EQ(recordDifference(editor.file(), start), "") << name << " seed " << seed;
            EXPECT_EQ(levelDifference(editor.level(), startLevel), "") << name;
            EXPECT_EQ(editor.text(), writeLevelText(start));
            // The body is empty because redo does the work in the condition and returns false once
            // no step is left.
            while (editor.redo()) {
            }
            EXPECT_EQ(editor.text(), end) << name << " seed " << seed;
            while (editor.undo()) {
            }
        }
    }
}

TEST(LevelEditor, RefusedEditsGiveTheReadersMessageAndChangeNothing) {
    // A level at the body limit: 198 point masses and the two planets.
    LevelFile full = LevelEditor::newLevel();
    // 198 + 2 = 200 bodies is still accepted, so one more of any kind is the first to be refused.
    full.pointMasses.assign(198, PointMassRecord{1.0f, {640.0f, 360.0f}, 0.0f, 0.0f});
    LevelFile withMoon = LevelEditor::newLevel();
    // A moon of mass 5 round planet 1, whose mass is 70. The limit of half the planet's mass is
    // 35, so the level is valid until one of the two masses is changed far enough.
    withMoon.moons.push_back({5.0f, 8.0f, bodyPalette[7], 1, 60.0f, 90.0f, 0});

    // The body in selected is chosen before edit runs, and message is compared whole, so a change
    // in the reader's wording or line numbers shows up here.
    struct Case {
        const char* what;
        LevelFile start;
        EditedBody selected;
        std::function<EditOutcome(LevelEditor&)> edit;
        std::string message;
    };
    const Case cases[] = {
        {"a body past the limit",
         full,
         {EditKind::Planet, 0},
         [](LevelEditor& e) {
             return e.add(EditKind::BlackHole, {640.0f, 200.0f}, false);
         },
         "Error: levels/my.lvl:204: the black-hole count 1 brings the level to 201 bodies, more "
         "than "
         "the limit of 200"},
        {"a moon heavier than half its planet",
         withMoon,
         {EditKind::Moon, 0},
         [](LevelEditor& e) { return e.changeMass(60); },
         "Error: Moon's mass is too large"},
        {"a planet lighter than twice its moon",
         withMoon,
         {EditKind::Planet, 1},
         [](LevelEditor& e) { return e.changeMass(-40); },
         "Error: Moon's mass is too large"},
        {"a mass beyond every float",
         LevelEditor::newLevel(),
         {EditKind::Planet, 1},
         [](LevelEditor& e) { return e.changeMass(2000); },
         "Error: levels/my.lvl:4: expected the mass of planet 2 (a number), found 'inf', which is "
         "not "
         "a finite number"},
        {"the start planet deleted",
         LevelEditor::newLevel(),
         {EditKind::Planet, 0},
         [](LevelEditor& e) { return e.removeSelected(); },
         "The start and target planets stay: move them, or swap them with X"},
        {"the target planet deleted",
         LevelEditor::newLevel(),
         {EditKind::Planet, 1},
         [](LevelEditor& e) { return e.removeSelected(); },
         "The start and target planets stay: move them, or swap them with X"},
    };
    for (const Case& c : cases) {
        LevelEditor editor(c.start, "levels/my.lvl");
        editor.select(c.selected);
        // Taken after the selection, so the comparison below covers the edit alone.
        const std::string before = editor.text();
        const EditOutcome outcome = c.edit(editor);
        EXPECT_FALSE(outcome.accepted) << c.what;
        EXPECT_EQ(outcome.message, c.message) << c.what;
        EXPECT_EQ(editor.text(), before) << c.what;
        // Equal text isn't enough: a refused edit must also leave no undo step and no new
        // revision. Since the selection was made on the same editor, these checks show that
        // selecting counts as neither.
        EXPECT_FALSE(editor.canUndo()) << c.what;
        EXPECT_EQ(editor.revision(), 0u) << c.what;
    }
}

TEST(LevelEditor, AMoonIsDraggedRoundItsPlanet) {
    LevelFile start = LevelEditor::newLevel();
    start.moons.push_back({5.0f, 8.0f, bodyPalette[7], 1, 60.0f, 90.0f, 0});
    LevelEditor editor(start, "levels/my.lvl");
    // The moon starts at 90 degrees and distance 60, which is (1080, 420). The point is 2 from its
    // centre, within its radius of 8, and 58 from the centre of the planet, whose radius is 28.
    ASSERT_EQ(editor.bodyAt({1080.0f, 418.0f}), (EditedBody{EditKind::Moon, 0}));
    editor.select(EditedBody{EditKind::Moon, 0});
    // Left of the target planet, 81.23 away: 180 degrees, distance in tenths.
    ASSERT_TRUE(editor.moveSelected({1080.0f - 81.23f, 360.0f}, false).accepted);
    EXPECT_EQ(editor.file().moons[0].distance, 81.2f);
    EXPECT_EQ(editor.file().moons[0].angle, 180.0f);
    // Below and to the right, snapped: 315 degrees, a distance of whole fives.
    ASSERT_TRUE(editor.moveSelected({1080.0f + 52.0f, 360.0f - 52.0f}, true).accepted);
    EXPECT_EQ(editor.file().moons[0].distance, 75.0f);
    EXPECT_EQ(editor.file().moons[0].angle, 315.0f);
    EXPECT_EQ(editor.file().moons[0].planet, 1u);
    ASSERT_TRUE(editor.flipMoonDirection().accepted);
    // The moon was on planet 1, the last of two, so the next one wraps round to planet 0.
    ASSERT_TRUE(editor.nextMoonPlanet().accepted);
    EXPECT_EQ(editor.file().moons[0].direction, 1u);
    EXPECT_EQ(editor.file().moons[0].planet, 0u);
    // The moon now circles the start planet, where the reader places it.
    const Vec2 at = editor.level().moons[0].position;
    // Distance and angle survive the change of planet: 75 at 315 degrees is an offset of (53.033,
    // -53.033) from the start planet at (200, 360).
    EXPECT_NEAR(at.x, 200.0f + 53.033f, 0.01f);
    EXPECT_NEAR(at.y, 360.0f - 53.033f, 0.01f);
}

TEST(LevelEditor, ADeletedPlanetTakesItsMoonsAndTheOthersKeepTheirPlanets) {
    LevelFile start = LevelEditor::newLevel();
    start.planets.push_back({40.0f, 20.0f, bodyPalette[2], {640.0f, 360.0f}, {0.0f, 0.0f}});
    start.planets.push_back({40.0f, 20.0f, bodyPalette[3], {640.0f, 600.0f}, {0.0f, 0.0f}});
    // The three moons have masses 5, 6 and 7, so the test can tell which ones are left after their
    // indices have moved.
    start.moons.push_back({5.0f, 8.0f, bodyPalette[7], 2, 50.0f, 0.0f, 0});
    start.moons.push_back({6.0f, 8.0f, bodyPalette[7], 3, 50.0f, 0.0f, 1});
    start.moons.push_back({7.0f, 8.0f, bodyPalette[7], 1, 60.0f, 0.0f, 0});
    LevelEditor editor(start, "levels/my.lvl");
    editor.select(EditedBody{EditKind::Planet, 2});
    ASSERT_TRUE(editor.removeSelected().accepted);
    ASSERT_EQ(editor.file().moons.size(), 2u);
    // Deleting planet 2 removes the moon of mass 5. Planet 3 becomes planet 2, so the moon of mass
    // 6 goes from index 3 to 2, while the moon of mass 7 keeps index 1.
    EXPECT_EQ(editor.file().moons[0].mass, 6.0f);
    EXPECT_EQ(editor.file().moons[0].planet, 2u);
    EXPECT_EQ(editor.file().moons[1].planet, 1u);
    // Compares addresses: the parent must point into the planets of the level the editor holds
    // now, not into those of an earlier state.
    EXPECT_EQ(editor.level().moons[0].parent, &editor.level().planets[2]);
    EXPECT_EQ(editor.selected(), std::nullopt);

    // Swapping start and target keeps every moon on the planet it circled.
    ASSERT_TRUE(editor.swapStartAndTarget().accepted);
    EXPECT_EQ(editor.file().planets[0].position, Vec2(1080.0f, 360.0f));
    // The two planets trade places in the list, so the moon's index goes from 1 to 0 to stay with
    // the same body.
    EXPECT_EQ(editor.file().moons[1].planet, 0u);
    EXPECT_EQ(editor.level().moons[1].parent->position, Vec2(1080.0f, 360.0f));
}

TEST(LevelEditor, PlacesAreTidyAndADragIsOneStep) {
    LevelEditor editor(LevelEditor::newLevel(), "levels/my.lvl");
    ASSERT_TRUE(editor.add(EditKind::BlackHole, {612.34f, 401.26f}, false).accepted);
    EXPECT_EQ(editor.file().blackHoles[0].position, Vec2(612.3f, 401.3f));
    EXPECT_EQ(editor.selected(), (EditedBody{EditKind::BlackHole, 0}));
    editor.beginGesture();
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(editor.moveSelected({600.0f + 3.1f * i, 300.0f}, true).accepted);
    editor.endGesture();
    EXPECT_EQ(editor.file().blackHoles[0].position, Vec2(630.0f, 300.0f));
    // One undo takes back all ten moves, and the next takes back the black hole itself, which also
    // ends its selection.
    ASSERT_TRUE(editor.undo());
    EXPECT_EQ(editor.file().blackHoles[0].position, Vec2(612.3f, 401.3f));
    ASSERT_TRUE(editor.undo());
    EXPECT_TRUE(editor.file().blackHoles.empty());
    EXPECT_EQ(editor.selected(), std::nullopt);
    EXPECT_FALSE(editor.undo());

    // A planet's drift from its handle: where it will be after two seconds' worth of ticks.
    editor.select(EditedBody{EditKind::Planet, 1});
    // The handle is 54 below the planet, and two seconds are 120 ticks: -54 / 120 = -0.45 per
    // tick. Snapped, 7 / 120 = 0.0583 becomes 0.05.
    ASSERT_TRUE(editor.setDrift({1080.0f, 360.0f - 54.0f}, false).accepted);
    EXPECT_EQ(editor.file().planets[1].velocity, Vec2(0.0f, -0.45f));
    ASSERT_TRUE(editor.setDrift({1080.0f + 7.0f, 360.0f}, true).accepted);
    EXPECT_EQ(editor.file().planets[1].velocity, Vec2(0.05f, 0.0f));
    ASSERT_TRUE(editor.nextColor(false).accepted);
    EXPECT_EQ(editor.file().planets[1].color, bodyPalette[2]);
}

// Wheel notches on one body, one after another, are one step; another body, the other
// quantity, or anything else in between starts a new one.
TEST(LevelEditor, ARunOfWheelNotchesIsOneStep) {
    LevelEditor editor(LevelEditor::newLevel(), "levels/my.lvl");
    const float radius = editor.file().planets[0].radius;
    const float mass = editor.file().planets[0].mass;
    editor.select(EditedBody{EditKind::Planet, 0});
    // The loops here make four steps: forty notches of radius, five of mass, three on the other
    // planet, and a single one back on the first. The last can't join the forty, though body and
    // quantity are the same.
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(editor.changeRadius(1).accepted);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(editor.changeMass(1).accepted);
    editor.select(EditedBody{EditKind::Planet, 1});
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(editor.changeRadius(-1).accepted);
    editor.select(EditedBody{EditKind::Planet, 0});
    ASSERT_TRUE(editor.changeRadius(1).accepted);
    EXPECT_EQ(editor.file().planets[0].radius, radius + 41.0f);

    ASSERT_TRUE(editor.undo());  // the last notch, after another body's
    EXPECT_EQ(editor.file().planets[0].radius, radius + 40.0f);
    ASSERT_TRUE(editor.undo());  // the other planet's three
    EXPECT_EQ(editor.file().planets[1].radius, LevelEditor::newLevel().planets[1].radius);
    ASSERT_TRUE(editor.undo());  // the five of mass
    EXPECT_EQ(editor.file().planets[0].mass, mass);
    EXPECT_EQ(editor.file().planets[0].radius, radius + 40.0f);
    // A notch after an undo is a step of its own: a redo would have nothing to go back to.
    ASSERT_TRUE(editor.changeRadius(1).accepted);
    ASSERT_TRUE(editor.undo());
    EXPECT_EQ(editor.file().planets[0].radius, radius + 40.0f);
    ASSERT_TRUE(editor.undo());  // the forty
    EXPECT_EQ(editor.file().planets[0].radius, radius);
    EXPECT_FALSE(editor.undo());
}

// The history holds at most its budget: past it the oldest steps go, the newest and the
// current state stay, and undo and redo still walk what is left state by state.
TEST(EditHistoryBudget, TheOldestStepsGoFirst) {
    LevelFile file = LevelEditor::newLevel();
    // States differ only in the start planet's radius, which serves as their number. Equal list
    // sizes make them cost the same, so the budget can be counted in states.
    const auto stateOf = [&file](int n) {
        LevelFile next = file;
        next.planets[0].radius = static_cast<float>(n);
        next.pointMasses.resize(10);
        return next;
    };
    EditHistory sized(stateOf(0));
    const std::size_t one = sized.heldBytes();
    // Room for twenty states: the current one and nineteen steps behind it. After state 100 is
    // recorded, 81 to 100 are left, so undo stops at 81.
    EditHistory history(stateOf(0), 20 * one);
    for (int n = 1; n <= 100; ++n) {
        history.record(stateOf(n));
        EXPECT_LE(history.heldBytes(), 20 * one);
    }
    EXPECT_EQ(history.current().planets[0].radius, 100.0f);
    EXPECT_EQ(history.steps(), 19u);
    while (history.undo()) {
    }
    EXPECT_EQ(history.current().planets[0].radius, 81.0f);
    while (history.redo()) {
    }
    EXPECT_EQ(history.current().planets[0].radius, 100.0f);

    // A budget smaller than one state still keeps the current one.
    EditHistory tiny(stateOf(0), 1);
    // Two states can't fit in one byte, so the older is dropped and there is nothing to undo.
    tiny.record(stateOf(1));
    EXPECT_EQ(tiny.current().planets[0].radius, 1.0f);
    EXPECT_FALSE(tiny.canUndo());
}

TEST(LevelEditor, ANewLevelIsAStartAndATargetPlanet) {
    const LevelFile fresh = LevelEditor::newLevel();
    EXPECT_EQ(LevelEditor::problemWith(fresh, "levels/new.lvl"), std::nullopt);
    // The lines are the point-mass count, the planet count, the two planets, the moon count and
    // the black-hole count. A planet's line gives mass, radius, three colour parts, position and
    // velocity.
    EXPECT_EQ(writeLevelText(fresh),
              "0\n2\n90 32 0.36 0.5 0.82 200 360 0 0\n70 28 0.93 0.66 0.34 1080 360 0 0\n0\n0\n");
}
