// Bodies in one another, as the editor marks them and the level tool remarks on them, and
// where the editor's panels go.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "editor/level_editor.hpp"
#include "editor/panel_place.hpp"
#include "levels/level_overlaps.hpp"
#include "levels/level_reader.hpp"
#include "levels/level_writer.hpp"

using namespace velmora;

namespace {

// Takes records through the writer and the reader to get a Level, since overlapsIn works on the
// built level and not on records.
Level built(const LevelFile& file) {
    std::ostringstream ignored;
    return parseLevel(writeLevelText(file), "levels/t.lvl", ignored);
}

TEST(Overlaps, BodiesTouchingAtTheStartOrOnAMoonsPathAreNamed) {
    struct Case {
        const char* what;
        LevelFile file;
        std::string line;
    };
    LevelFile apart = LevelEditor::newLevel();
    LevelFile onStart = apart;
    // The centres are 30 apart and the radii add up to 32 + 24 = 56, so the planets overlap.
    onStart.planets.push_back({30.0f, 24.0f, {1, 1, 1}, {230.0f, 360.0f}, {0, 0}});
    LevelFile hole = apart;
    hole.blackHoles.push_back({100.0f, {1060.0f, 380.0f}, {0, 0}});
    LevelFile moonInside = apart;
    // The moon circles at 30, less than 28 + 8 = 36, so it touches its own planet.
    moonInside.moons.push_back({2.0f, 8.0f, {1, 1, 1}, 1, 30.0f, 0.0f, 0});
    LevelFile pathCrossed = apart;
    // Planet 2 is 100 above the start planet, and the moon starts 100 to its right. They are 141
    // apart at first, so only the orbit, which passes through planet 2's centre, can be reported.
    pathCrossed.planets.push_back({30.0f, 20.0f, {1, 1, 1}, {200.0f, 460.0f}, {0, 0}});
    pathCrossed.moons.push_back({2.0f, 8.0f, {1, 1, 1}, 0, 100.0f, 0.0f, 0});
    LevelFile clearPath = pathCrossed;
    // An orbit of 160 passes 60 from planet 2's centre, more than the 20 + 8 at which they would
    // touch.
    clearPath.moons[0].distance = 160.0f;
    const Case cases[] = {
        {"apart", apart, ""},
        {"on the start", onStart, "planet 2 overlaps planet 0 (start)"},
        {"a black hole on the target", hole, "black hole 0 overlaps planet 1 (target)"},
        {"a moon inside its planet", moonInside, "moon 0 overlaps planet 1 (target)"},
        {"a moon's path through a planet", pathCrossed, "moon 0's orbit runs through planet 2"},
        {"a path clear of it", clearPath, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(overlapsLine(overlapsIn(built(c.file))), c.line) << c.what;
}

TEST(Overlaps, TheEditorFollowsThemThroughEditsUndoAndRedo) {
    LevelEditor editor(LevelEditor::newLevel(), "levels/t.lvl");
    EXPECT_TRUE(editor.overlaps().empty());
    editor.select(EditedBody{EditKind::Planet, 1});
    // Puts the target 22.4 from the start planet, whose radius and the target's add up to 60. The
    // list must then follow undo and redo as well as the edit.
    ASSERT_TRUE(editor.moveSelected({220.0f, 370.0f}, false).accepted);
    EXPECT_EQ(editor.overlaps().size(), 1u);
    ASSERT_TRUE(editor.undo());
    EXPECT_TRUE(editor.overlaps().empty());
    ASSERT_TRUE(editor.redo());
    EXPECT_EQ(editor.overlaps().size(), 1u);
}

TEST(Overlaps, NoShippedLevelHasAny) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(VELMORA_SOURCE_DIR) + "/levels")) {
        if (entry.path().extension() != ".lvl")
            continue;
        std::ostringstream ignored;
        const Level level = readLevelFile(entry.path().string(), ignored);
        EXPECT_EQ(overlapsLine(overlapsIn(level)), "") << entry.path();
    }
}

TEST(PanelPlace, APanelGoesWhereItCoversNoBodyAndNoOtherPanel) {
    const ScreenDisc topLeft{{100.0f, 650.0f}, 30.0f};
    const ScreenDisc topRight{{1200.0f, 650.0f}, 30.0f};
    const ScreenDisc none[] = {{{640.0f, 360.0f}, 10.0f}};
    // With the one disc far off in the middle, the panel takes the top left corner. y grows
    // upward, so 615 is its lower edge and 715 its top.
    EXPECT_EQ(placePanel(300.0f, 100.0f, none, {}), (Rect{5.0f, 615.0f, 300.0f, 100.0f}));
    const ScreenDisc both[] = {topLeft, topRight};
    // The top left disc lies inside the place found above, so the panel has to go elsewhere. Only
    // the rule is checked, not the exact place.
    const Rect place = placePanel(300.0f, 100.0f, both, {});
    EXPECT_FALSE(place.overlapsDisc(100.0f, 650.0f, 30.0f));
    EXPECT_FALSE(place.overlapsDisc(1200.0f, 650.0f, 30.0f));
    const Rect taken[] = {{5.0f, 3.0f, 300.0f, 100.0f}};
    // Discs block three corners and the taken panel the fourth, so a place has to be found that
    // avoids both kinds of obstacle at once.
    const ScreenDisc corners[] = {topLeft, topRight, {{1200.0f, 50.0f}, 30.0f}};
    const Rect other = placePanel(300.0f, 100.0f, corners, taken);
    EXPECT_FALSE(boxesOverlap(other, taken[0]));
    for (const ScreenDisc& d : corners) EXPECT_FALSE(other.overlapsDisc(d.at.x, d.at.y, d.radius));
}

}  // namespace
