// What the player is shown about their attempts, followed from outside the rules.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "levels/level_catalog.hpp"
#include "levels/level_reader.hpp"
#include "rules/attempt_watcher.hpp"
#include "rules/hint_ladder.hpp"
#include "support/level_files.hpp"
#include "support/output_capture.hpp"

using namespace velmora;
using velmora::testing::OutputCapture;
using velmora::testing::TemporaryFolder;
using velmora::testing::WorkingDirectory;

namespace {

// A launch straight up lands on the target; aimed sideways the ship leaves the screen.
const char* const straight =
    "0\n2\n"
    "1 30 0.2 0.5 1.0 640 100 0 0\n"
    "1 30 1.0 0.4 0.2 640 400 0 0\n"
    "0\n0\n";

// Plays two identical levels, a and b, with a watcher and a ladder that are told of each step by
// frame(). Tests steer by writing to input and to the ship, and time moves only when frame()
// advances now, which the game reads as its clock.
struct Watching : ::testing::Test {
    TemporaryFolder folder;
    OutputCapture out;
    std::optional<WorkingDirectory> here;
    InputState input;
    double now = 0.0;
    Level level;
    std::unique_ptr<Game> game;
    std::unique_ptr<AttemptWatcher> watcher;
    std::unique_ptr<HintLadder> ladder;

    void SetUp() override {
        folder.write("levels/a.lvl", straight);
        folder.write("levels/b.lvl", straight);
        // The catalogue is built from the working directory, so the files are written and the
        // directory changed first.
        here.emplace(folder.path());
        levelCatalog = buildCatalog(loadAllLevels);
        levelIndex = 0;
        level = loadLevel(levelCatalog[0]);
        level.registerBodies();
        game = std::make_unique<Game>(level, input, [this] { return now; });
        watcher = std::make_unique<AttemptWatcher>(*game);
        ladder = std::make_unique<HintLadder>(*game);
    }
    void TearDown() override {
        // Reverse order of building, so neither follower outlives the game it was built from. The
        // catalogue and its index are globals and would carry over into the next test.
        ladder.reset();
        watcher.reset();
        game.reset();
        levelCatalog.clear();
        levelIndex = 0;
    }

    // One frame as the window loop runs it, with the watcher's hooks.
    void frame() {
        now += 1.0 / 60.0;
        game->beginFrame(now);
        // Requests come before the tick, so a launch asked for in this frame is also flown in it.
        // Both followers need the events of both steps: a reload is told here, a landing by the
        // tick.
        game->handleRequests([this](const Game& handled, const GameEvents& events) {
            watcher->afterRequest(handled, events);
            ladder->follow(handled, events);
        });
        if (game->tickDue()) {
            const GameEvents& events = game->tick();
            watcher->afterTick(*game, events);
            ladder->follow(*game, events);
        }
    }
    void playOut() {
        // Keeps an attempt that does not end from hanging the test. A sideways flight needs far
        // less: about 295 ticks from x 690 to the edge at 1280 at 2 units a tick, then 600 off
        // screen.
        for (int i = 0; i < 3000 && !game->session.gameOver; ++i) {
            frame();
        }
        ASSERT_TRUE(game->session.gameOver);
    }
    void press(bool InputState::*flag) {
        input.*flag = true;
        frame();
    }
    void restart() {
        // With levelChangeRequested alone the game moves on to the next level; this flag makes it
        // reload the current one.
        input.restartRequested = true;
        press(&InputState::levelChangeRequested);
    }
};

TEST_F(Watching, CountsLaunchesAndReportsTriesAndWins) {
    EXPECT_EQ(watcher->attemptNumber(*game), 1u);
    EXPECT_TRUE(watcher->trail().finished().empty());

    // A lost attempt: aimed far to the side, the signal is lost.
    game->ship.launchAngle = 0.0f;
    game->ship.heading = 0.0f;
    press(&InputState::spacePressed);
    // Neither the launch nor the loss raises the number; it becomes 2 with the restart.
    EXPECT_EQ(watcher->attemptNumber(*game), 1u);
    playOut();
    EXPECT_TRUE(game->session.signalLost);
    EXPECT_EQ(watcher->attemptNumber(*game), 1u);
    EXPECT_EQ(watcher->takeNews(), (std::vector<AttemptNews>{{"a", false, 0, 1}}));
    // A copy, because the trail is compared with it again after the restart and during the next
    // flight.
    const std::vector<Vec2> lostPath = watcher->trail().finished();
    ASSERT_GT(lostPath.size(), 10u);
    EXPECT_GT(lostPath.back().x, 1280.0f) << "the path ends off screen";

    // The restart keeps both the count and the path.
    restart();
    EXPECT_EQ(watcher->attemptNumber(*game), 2u);
    EXPECT_EQ(watcher->trail().finished(), lostPath);

    // The second attempt wins: its number and score are news.
    game->ship.launchAngle = 1.5707964f;
    game->ship.heading = 1.5707964f;
    frame();
    press(&InputState::spacePressed);
    EXPECT_EQ(watcher->trail().finished(), lostPath) << "kept while the next flight is flown";
    playOut();
    ASSERT_TRUE(game->session.won);
    // A winning attempt leaves two entries, the try and then the win with its points. Attempt 1 is
    // absent because the earlier takeNews() took it.
    EXPECT_EQ(watcher->takeNews(),
              (std::vector<AttemptNews>{{"a", false, 0, 2}, {"a", true, 200, 2}}));
    EXPECT_NE(watcher->trail().finished(), lostPath);
    EXPECT_NEAR(watcher->trail().finished().back().y, 400.0f - 31.7f, 1.0f)
        << "the winning path ends on the target";
    frame();
    EXPECT_TRUE(watcher->takeNews().empty()) << "a win is told once until its score grows";

    // The next level starts afresh.
    press(&InputState::levelChangeRequested);
    EXPECT_EQ(game->level.name, "b");
    EXPECT_EQ(watcher->attemptNumber(*game), 1u);
    EXPECT_TRUE(watcher->trail().finished().empty());
}

TEST_F(Watching, ARestartInFlightKeepsThePathFlownSoFar) {
    press(&InputState::spacePressed);
    // Twenty ticks at about 2 units each cover some 40 of the more than 200 units to the target,
    // so the restart comes in mid-flight.
    for (int i = 0; i < 20; ++i) {
        frame();
    }
    ASSERT_FALSE(game->session.gameOver);
    const std::vector<Vec2> flown = watcher->trail().current();
    ASSERT_GE(flown.size(), 19u);
    restart();
    EXPECT_EQ(watcher->trail().finished(), flown);
    EXPECT_EQ(watcher->attemptNumber(*game), 2u);
}

// Hints are offered after three lost attempts on a level, a flight given up with a restart
// counting as lost; they go three stages deep, a win launched with one shown says so, and
// another level starts without them.
TEST_F(Watching, HintsAreOfferedAfterThreeLostAttemptsAndEndWithTheLevel) {
    const auto aim = [this](float angle) {
        game->ship.launchAngle = angle;
        game->ship.heading = angle;
        frame();
    };
    // Set once for all three losses, since a restart keeps the aim.
    aim(0.0f);
    for (int lost = 0; lost < 2; ++lost) {
        press(&InputState::spacePressed);
        playOut();
        EXPECT_FALSE(ladder->offered());
        EXPECT_FALSE(ladder->ask()) << "no hint before it is offered";
        restart();
    }
    EXPECT_EQ(ladder->lostAttempts(), 2u);
    restart();
    EXPECT_EQ(ladder->lostAttempts(), 2u) << "a restart while aiming loses nothing";
    press(&InputState::spacePressed);
    // Too short a flight to end by itself, so it is the restart that makes it the third loss.
    for (int i = 0; i < 20; ++i) {
        frame();
    }
    restart();
    EXPECT_EQ(ladder->lostAttempts(), 3u) << "a flight given up is lost";
    EXPECT_TRUE(ladder->offered());
    EXPECT_EQ(ladder->stage(), 0u);
    EXPECT_FALSE(ladder->launchedWithHint());

    for (std::uint32_t stage = 1; stage <= hintStages; ++stage) {
        EXPECT_TRUE(ladder->ask());
        EXPECT_EQ(ladder->stage(), stage);
    }
    EXPECT_FALSE(ladder->ask()) << "three stages, no more";

    aim(1.5707964f);
    press(&InputState::spacePressed);
    EXPECT_TRUE(ladder->launchedWithHint());
    playOut();
    EXPECT_TRUE(game->session.won);
    EXPECT_EQ(ladder->lostAttempts(), 3u) << "a win is not lost";
    restart();
    EXPECT_EQ(ladder->stage(), hintStages) << "a restart keeps the hint shown";
    // Compared by difference below, so the test does not depend on the number visits start from.
    const std::uint32_t visit = ladder->levelVisit();

    press(&InputState::levelChangeRequested);
    EXPECT_EQ(game->level.name, "b");
    EXPECT_FALSE(ladder->offered());
    EXPECT_EQ(ladder->stage(), 0u);
    EXPECT_EQ(ladder->levelVisit(), visit + 1);
}

TEST(FlightTrailLength, ALongFlightKeepsItsWholeCourseInBoundedSpace) {
    FlightTrail trail;
    trail.beginFlight();
    // Far more ticks than the trail may hold, so points have to be dropped. Each x is its tick's
    // number: the newest is ticks - 1, so a last x above ticks - 9 means at most seven ticks are
    // missing at the end.
    const int ticks = 5 * static_cast<int>(FlightTrail::capacity) + 3;
    for (int i = 0; i < ticks; ++i) {
        trail.record({static_cast<float>(i), 0.0f});
    }
    const std::vector<Vec2>& path = trail.current();
    EXPECT_LE(path.size(), FlightTrail::capacity);
    // Catches a trail that drops too much. Keeping every eighth point, for example, would leave
    // about five eighths of the capacity, within both limits.
    EXPECT_GT(path.size(), FlightTrail::capacity / 2);
    EXPECT_EQ(path.front().x, 0.0f);
    EXPECT_GT(path.back().x, static_cast<float>(ticks) - 9.0f) << "the end is still there";
    for (std::size_t i = 1; i < path.size(); ++i) {
        ASSERT_LT(path[i - 1].x, path[i].x) << "in order at " << i;
    }
    trail.finishFlight();
    EXPECT_TRUE(trail.current().empty());
    // Nothing was recorded since the last call, so the path just finished has to stay.
    trail.finishFlight();
    EXPECT_FALSE(trail.finished().empty()) << "an empty flight replaces nothing";
}

}  // namespace
