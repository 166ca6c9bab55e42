// The player's own levels in the game: chosen from the level select, restarted and moved
// on among themselves, records looked up apart from the campaign's, a broken file told and
// the campaign played instead.
#include "app/play/own_level_play.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>

#include "app/hud/guide_text.hpp"
#include "app/input/overlay_keys.hpp"
#include "levels/level_catalog.hpp"
#include "levels/level_reader.hpp"
#include "support/level_files.hpp"
#include "support/output_capture.hpp"
#include "support/played_keys.hpp"

using namespace velmora;
using velmora::testing::OutputCapture;
using velmora::testing::TemporaryFolder;
using velmora::testing::twoPlanets;
using velmora::testing::WorkingDirectory;

namespace {

// Stands a campaign of a and b beside a player's folder of x and y, with the game's level requests
// routed through `own`. `level` and `input` are declared before `game`, which works on both: a
// request set in `input` shows its result in `level`.
struct OwnLevelGame : ::testing::Test {
    TemporaryFolder folder;
    OutputCapture out;
    std::optional<WorkingDirectory> here;
    std::ostringstream said;
    std::optional<OwnLevelPlay> own;
    InputState input;
    Level level;
    std::unique_ptr<Game> game;

    void SetUp() override {
        folder.write("levels/a.lvl", twoPlanets());
        folder.write("levels/b.lvl", twoPlanets());
        // The sixth number becomes the start planet's x, so x.lvl starts at 300 and y.lvl at 400,
        // and a test can tell from `startX()` which file was read.
        folder.write("mine/x.lvl", twoPlanets("100 30 0.2 0.5 1.0 300 360 0 0"));
        folder.write("mine/y.lvl", twoPlanets("100 30 0.2 0.5 1.0 400 360 0 0"));
        // The campaign's files lie under this folder's levels directory, so the working directory
        // has to move here before the catalogue is built and b is loaded.
        here.emplace(folder.path());
        levelCatalog = buildCatalog(loadAllLevels);
        // Must agree with the level loaded next: b is row 1 of a and b, so the campaign's next
        // move wraps to a.
        levelIndex = 1;
        level = loadLevel("b");
        level.registerBodies();
        game = std::make_unique<Game>(level, input, [] { return 0.0; });
        own.emplace(folder.path() / "mine", said);
        game->levelSource = [this](Level& l, bool restart) { return own->load(l, restart); };
        out.take();
    }
    void TearDown() override {
        // The catalogue and index are globals that outlive the fixture; they are emptied so that
        // no later test starts with these levels.
        game.reset();
        levelCatalog.clear();
        levelIndex = 0;
    }
    // What the level select's Enter and the game's R and N ask for.
    FrameEvent request(bool restart) {
        // Both flags are written on each call, so an earlier restart can't turn a later move into
        // another restart.
        input.levelChangeRequested = true;
        input.restartRequested = restart;
        game->beginFrame(0.0);
        return game->handleRequests();
    }
    float startX() const { return level.planets[0].position.x; }
};

TEST_F(OwnLevelGame, ChosenRestartedAndMovedOnAmongThePlayersLevels) {
    ASSERT_EQ(own->levels().size(), 2u);
    // Choosing only marks the row; the next request loads it. That first move lands on y itself,
    // not on the row after it.
    own->choose(1);
    EXPECT_EQ(request(false), FrameEvent::NextLevelLoaded);
    EXPECT_EQ(level.name, ownLevelKey("y"));
    EXPECT_EQ(startX(), 400.0f);
    EXPECT_EQ(said.str(), "Loading your level: " + (folder.path() / "mine/y.lvl").string() + "\n");
    EXPECT_EQ(own->playingRow(), 1u);

    // R plays it again, as it is on disk now; N moves on and wraps to the first.
    folder.write("mine/y.lvl", twoPlanets("100 30 0.2 0.5 1.0 410 360 0 0"));
    // A restart reports None even though the file was read again; the new x of 410 is what proves
    // the reload.
    EXPECT_EQ(request(true), FrameEvent::None);
    EXPECT_EQ(startX(), 410.0f);
    EXPECT_EQ(request(false), FrameEvent::NextLevelLoaded);
    EXPECT_EQ(level.name, ownLevelKey("x"));
    EXPECT_EQ(levelIndex, 1u) << "the campaign keeps its place";

    // Back to the campaign: the catalogue takes the requests again.
    own->stop();
    EXPECT_EQ(request(true), FrameEvent::None);
    EXPECT_EQ(level.name, "b");
}

TEST_F(OwnLevelGame, ABrokenFileIsToldAndTheCampaignPlayedInstead) {
    own->choose(0);
    request(false);
    ASSERT_EQ(level.name, ownLevelKey("x"));
    // One planet line where two are needed. x loaded well before this, so the failure comes on the
    // restart.
    folder.write("mine/x.lvl", "0\n1\n100 30 0.2 0.5 1.0 200 360 0 0\n0\n0\n");
    said.str("");
    // A restart that falls back to the campaign reports NextLevelLoaded, since another level is
    // now in play. The ordinary restart further down reports None again.
    EXPECT_EQ(request(true), FrameEvent::NextLevelLoaded);
    EXPECT_EQ(said.str(), "Error: Level needs at least 2 planets\n");
    EXPECT_EQ(level.name, "b");
    EXPECT_FALSE(own->playing());
    EXPECT_EQ(request(true), FrameEvent::None);
    EXPECT_EQ(level.name, "b") << "the next request is the campaign's";
}

TEST_F(OwnLevelGame, AGameWithoutPlayersLevelsIsTheCampaignAlone) {
    // `none` lives only in this body while `game` lasts until TearDown, so requests through this
    // source have to stay inside the test.
    OwnLevelPlay none(folder.path() / "nothing-here", said);
    game->levelSource = [&none](Level& l, bool restart) { return none.load(l, restart); };
    EXPECT_EQ(request(false), FrameEvent::NextLevelLoaded);
    EXPECT_EQ(level.name, "a");
    none.choose(0);
    EXPECT_EQ(request(false), FrameEvent::NextLevelLoaded);
    EXPECT_EQ(level.name, "b") << "choosing a row that is not there changes nothing";
    EXPECT_EQ(said.str(), "");
}

TEST(OwnLevelRows, RecordsAreLookedUpUnderTheirOwnKeys) {
    // The first level shares its name with a campaign level on purpose, so only the key can keep
    // their records apart.
    const std::vector<OwnLevel> levels{{"01-first-flight", "x/01-first-flight.lvl"},
                                       {"orbit", "x/orbit.lvl"}};
    Progress progress;
    recordAttempt(progress, "01-first-flight", true, 700, 2);
    recordAttempt(progress, ownLevelKey("orbit"), true, 300, 1);
    const std::vector<LevelRow> rows = ownLevelRows(levels, progress);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "01-first-flight");
    EXPECT_EQ(rows[0].record, "not tried") << "the campaign's record is not the copy's";
    EXPECT_EQ(rows[1].record, "won   best 300   in 1 attempt");
    EXPECT_EQ(levelRows({"01-first-flight"}, progress)[0].record, "won   best 700   in 2 attempts");
}

TEST(OwnLevelRows, TheLevelSelectRunsOnIntoThePlayersLevelsAndEEditsTheRow) {
    Overlays overlays;
    // `current` is the row being played, where the cursor starts on opening; 5 is the count of
    // rows, campaign and own together.
    const auto press = [&overlays](KeyCode key, std::uint32_t current) {
        return velmora::testing::overlayKey(overlays, key, Phase::Press, current, 5);
    };
    // Opened on the player's level being played (row 4 of 3 campaign + 2 own levels).
    press(KeyCode::L, 4);
    EXPECT_EQ(overlays.cursor, 4u);
    press(KeyCode::Down, 4);
    EXPECT_EQ(overlays.cursor, 0u);
    // The first Up wraps from 0 back to 4, the second goes to 3, which is the first own level
    // after campaign rows 0 to 2.
    press(KeyCode::Up, 4);
    press(KeyCode::Up, 4);
    EXPECT_TRUE(press(KeyCode::E, 4));
    EXPECT_EQ(overlays.editLevel, 3u);
    EXPECT_FALSE(overlays.levelSelectShown);
    EXPECT_FALSE(overlays.editRequested) << "E on a row edits that row, not the level played";
    // The select closed with the first E, so the same key now asks to edit the level being played.
    EXPECT_TRUE(press(KeyCode::E, 4));
    EXPECT_TRUE(overlays.editRequested);
}

}  // namespace
