#include "app/overlay_keys.hpp"

#include <gtest/gtest.h>

#include <GLFW/glfw3.h>

#include "app/guide_text.hpp"

using namespace velmora;

namespace {

bool press(Overlays& overlays, int key, std::uint32_t current = 1, std::size_t count = 3) {
    return handleOverlayKey(overlays, key, GLFW_PRESS, current, count);
}

TEST(OverlayKeys, AddedKeysToggleAndTheGameKeepsItsOwn) {
    Overlays overlays;
    EXPECT_TRUE(overlays.trailShown) << "the trail is on by default";
    EXPECT_TRUE(press(overlays, GLFW_KEY_H));
    EXPECT_TRUE(overlays.keysShown);
    EXPECT_TRUE(press(overlays, GLFW_KEY_F1));
    EXPECT_FALSE(overlays.keysShown);
    EXPECT_TRUE(press(overlays, GLFW_KEY_V));
    EXPECT_FALSE(overlays.trailShown);
    EXPECT_FALSE(handleOverlayKey(overlays, GLFW_KEY_V, GLFW_REPEAT, 1, 3));
    EXPECT_FALSE(overlays.trailShown) << "repeats change nothing";
    // Every key of the game's own table passes through while no list is open.
    for (const int key : {GLFW_KEY_UP, GLFW_KEY_DOWN, GLFW_KEY_SPACE, GLFW_KEY_ESCAPE,
                          GLFW_KEY_ENTER, GLFW_KEY_N, GLFW_KEY_R, GLFW_KEY_P, GLFW_KEY_LEFT}) {
        EXPECT_FALSE(press(overlays, key)) << key;
    }
}

TEST(OverlayKeys, TheGhostKeyAndTheKeysOfWatchingAReplay) {
    Overlays overlays;
    EXPECT_TRUE(overlays.ghostShown) << "the ghost is on by default";
    EXPECT_TRUE(press(overlays, GLFW_KEY_B));
    EXPECT_FALSE(overlays.ghostShown);
    EXPECT_TRUE(press(overlays, GLFW_KEY_B));
    EXPECT_TRUE(overlays.ghostShown);

    // W in the level select watches the highlighted level's kept win.
    press(overlays, GLFW_KEY_L, 1);
    press(overlays, GLFW_KEY_DOWN);
    EXPECT_TRUE(press(overlays, GLFW_KEY_W));
    EXPECT_EQ(overlays.watchLevel, 2u);
    EXPECT_FALSE(overlays.levelSelectShown);
    EXPECT_FALSE(overlays.chosenLevel);

    // While watching, P holds the replay and the keys that fly the ship do nothing; the level
    // keys go back to playing, unless watching is all there is.
    overlays.watching = true;
    EXPECT_TRUE(press(overlays, GLFW_KEY_P));
    EXPECT_TRUE(overlays.watchPaused);
    EXPECT_TRUE(press(overlays, GLFW_KEY_P));
    EXPECT_FALSE(overlays.watchPaused);
    for (const int key :
         {GLFW_KEY_SPACE, GLFW_KEY_UP, GLFW_KEY_DOWN, GLFW_KEY_LEFT, GLFW_KEY_RIGHT}) {
        EXPECT_TRUE(press(overlays, key)) << key;
    }
    for (const int key : {GLFW_KEY_T, GLFW_KEY_O, GLFW_KEY_RIGHT_BRACKET, GLFW_KEY_SLASH,
                          GLFW_KEY_N, GLFW_KEY_R, GLFW_KEY_ESCAPE}) {
        EXPECT_FALSE(press(overlays, key)) << key;
    }
    overlays.watchOnly = true;
    for (const int key : {GLFW_KEY_N, GLFW_KEY_R, GLFW_KEY_L}) {
        EXPECT_TRUE(press(overlays, key)) << key;
    }
    EXPECT_FALSE(overlays.levelSelectShown);
}

TEST(OverlayKeys, TheLevelSelectTakesUpDownAndEnterWhileOpen) {
    Overlays overlays;
    EXPECT_TRUE(press(overlays, GLFW_KEY_L, 1));
    ASSERT_TRUE(overlays.levelSelectShown);
    EXPECT_EQ(overlays.cursor, 1u) << "it opens on the level being played";
    EXPECT_TRUE(press(overlays, GLFW_KEY_DOWN));
    EXPECT_TRUE(handleOverlayKey(overlays, GLFW_KEY_DOWN, GLFW_REPEAT, 1, 3));
    EXPECT_EQ(overlays.cursor, 0u) << "wraps past the last level";
    EXPECT_TRUE(press(overlays, GLFW_KEY_UP));
    EXPECT_EQ(overlays.cursor, 2u) << "and back past the first";
    EXPECT_TRUE(press(overlays, GLFW_KEY_SPACE)) << "nothing reaches the game beneath";
    EXPECT_FALSE(press(overlays, GLFW_KEY_ESCAPE)) << "the window's own keys pass";
    EXPECT_TRUE(press(overlays, GLFW_KEY_KP_ENTER));
    EXPECT_EQ(overlays.chosenLevel, 2u);
    EXPECT_FALSE(overlays.levelSelectShown);
    EXPECT_FALSE(press(overlays, GLFW_KEY_DOWN)) << "closed, Down is the game's again";

    Overlays closing;
    press(closing, GLFW_KEY_L);
    press(closing, GLFW_KEY_L);
    EXPECT_FALSE(closing.levelSelectShown);
    EXPECT_FALSE(closing.chosenLevel);
    Overlays empty;
    press(empty, GLFW_KEY_L, 0, 0);
    EXPECT_FALSE(empty.levelSelectShown) << "nothing to choose from";
}

TEST(GuideText, CountersRecordsAndTotals) {
    EXPECT_EQ(attemptText(3), "Attempt 3");
    EXPECT_EQ(supplyText(false, 0), "Boost 1   Boxes 3");
    EXPECT_EQ(supplyText(true, 3), "Boost 0   Boxes 0");
    Progress progress;
    progress["a"] = {true, 300, 1};
    progress["b"] = {};
    progress["c"] = {true, 200, 4};
    progress["gone"] = {true, 900, 1};
    const std::vector<std::string> catalogue{"a", "b", "c", "d"};
    const std::vector<LevelRow> rows = levelRows(catalogue, progress);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].record, "won   best 300   in 1 attempt");
    EXPECT_EQ(rows[1].record, "tried, not won yet");
    EXPECT_EQ(rows[2].record, "won   best 200   in 4 attempts");
    EXPECT_EQ(rows[3].record, "not tried");
    const CampaignTotal total = campaignTotal(progress, catalogue);
    EXPECT_EQ(campaignText(total), "2 of 4 levels won, total score 500")
        << "levels outside the catalogue do not count";
    EXPECT_EQ(closingText(total),
              "End of the campaign: 2 of 4 levels won, total score 500. N starts it again.");
}

TEST(GuideText, TheKeysOverlayListsEveryKey) {
    std::string all;
    for (const KeyRow& row : keyRows()) {
        all += std::string(row.keys) + '\n';
    }
    for (const char* key : {"Left / Right",
                            "Up / Down",
                            "Space",
                            "P",
                            "] and /",
                            "R",
                            "N",
                            "L",
                            "T",
                            "O",
                            "C",
                            "V",
                            "B",
                            "Left click",
                            "G",
                            "D",
                            "W",
                            "F",
                            "M",
                            "H or F1",
                            "Escape"}) {
        EXPECT_NE(all.find(std::string(key) + '\n'), std::string::npos) << key;
    }
}

}  // namespace

TEST(GuideText, TheSaveNoteNamesTheFolderCutFromItsStart) {
    // One unit a character.
    const auto width = [](std::string_view text) { return static_cast<float>(text.size()); };
    struct Case {
        std::string folder;
        float maxWidth;
        std::string note;
    };
    const Case cases[] = {
        {"/home/a/.local/share/velmora", 100.0f,
         "Progress cannot be saved in /home/a/.local/share/velmora"},
        // Cut at a separator where that leaves enough, else within a name.
        {"/home/a/.local/share/velmora", 40.0f, "Progress cannot be saved in .../velmora"},
        {"/home/a/.local/share/velmora", 46.0f, "Progress cannot be saved in .../share/velmora"},
        {"/home/a/.local/share/velmora", 37.0f, "Progress cannot be saved in ...elmora"},
        {"", 10.0f, "Progress cannot be saved"},
        // Too narrow for any of it: the last character stays.
        {"/abc", 5.0f, "Progress cannot be saved in ...c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(saveNoteText(c.folder, c.maxWidth, width), c.note) << c.folder;
    }
}
