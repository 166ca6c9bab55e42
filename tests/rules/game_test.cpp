// The rules of an attempt, played headless: a fake clock, a temporary levels folder and
// the requests the input callbacks would leave.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "../levels/level_files.hpp"
#include "../world/output_capture.hpp"
#include "levels/level_catalog.hpp"
#include "levels/level_reader.hpp"
#include "rules/game.hpp"

using namespace velmora;
using velmora::testing::OutputCapture;
using velmora::testing::TemporaryFolder;
using velmora::testing::WorkingDirectory;

namespace {

// Start planet under the target planet: a launch straight up lands on the target.
const char* const straight =
    "0\n2\n"
    "1 30 0.2 0.5 1.0 640 100 0 0\n"
    "1 30 1.0 0.4 0.2 640 400 0 0\n"
    "0\n0\n";

// The same with a small planet in the way.
const char* const blocked =
    "0\n3\n"
    "1 30 0.2 0.5 1.0 640 100 0 0\n"
    "1 30 1.0 0.4 0.2 640 400 0 0\n"
    "1 20 0.5 0.5 0.5 640 250 0 0\n"
    "0\n0\n";

// Targets for boxes: planet 2 with a moon half inside it, and a black hole.
const char* const targets =
    "0\n3\n"
    "1 30 0.2 0.5 1.0 640 100 0 0\n"
    "1 30 1.0 0.4 0.2 640 600 0 0\n"
    "1 30 0.5 0.5 0.5 300 360 0 0\n"
    "1\n0.1 10 0.7 0.7 0.7 2 35 0 0\n"
    "1\n10 1000 360 0 0\n";

// A spot far from every body of these levels, where a parked ship stays put.
constexpr Vec2 parking{900.0f, 200.0f};

struct GameRules : ::testing::Test {
    TemporaryFolder folder;
    OutputCapture out;
    std::optional<WorkingDirectory> here;
    InputState input;
    double now = 0.0;
    Level level;
    std::unique_ptr<Game> game;

    // Writes the levels, builds the catalogue from them and sets the game up on the first.
    void start(const std::map<std::string, std::string>& files) {
        for (const auto& [name, text] : files) {
            folder.write("levels/" + name + ".lvl", text);
        }
        here.emplace(folder.path());
        levelCatalog = buildCatalog(loadAllLevels);
        levelIndex = 0;
        ASSERT_FALSE(levelCatalog.empty());
        level = loadLevel(levelCatalog[0]);
        level.registerBodies();
        game = std::make_unique<Game>(level, input, [this] { return now; });
        out.take();
    }

    void TearDown() override {
        game.reset();
        levelCatalog.clear();
        levelIndex = 0;
    }

    // One frame at time t, with the tick when it is due.
    FrameEvent frameAt(double t) {
        now = t;
        game->beginFrame(t);
        const FrameEvent event = game->handleRequests();
        if (event != FrameEvent::NoPlayableLevel && game->tickDue()) {
            game->tick();
        }
        return event;
    }
    // A frame a 60th of a second on: always one tick at the normal speed.
    FrameEvent frame() { return frameAt(now + 1.0 / 60.0); }
    // A frame too soon after the last for a tick.
    FrameEvent quickFrame() { return frameAt(now + 0.001); }

    // Launches and runs the launch tick: the ship is flying.
    void launch() {
        input.spacePressed = true;
        frame();
        ASSERT_EQ(game->ship.launchState, LaunchState::Flying);
    }
    // Ticks until the attempt ends, at most `limit` ticks.
    void playOut(int limit = 2000) {
        for (int i = 0; i < limit && !game->session.gameOver; ++i) {
            frame();
        }
    }
    // Drops a box at a point from the flying ship, then parks the ship out of the way.
    void dropBoxAt(Vec2 point) {
        game->ship.position = point;
        game->ship.velocity = {0.0f, 0.0f};
        input.spacePressed = true;
        quickFrame();
        game->ship.position = parking;
    }
    void park(Vec2 position, Vec2 velocity) {
        game->ship.position = position;
        game->ship.velocity = velocity;
    }
};

}  // namespace

TEST_F(GameRules, StartsPausedAimingStraightUpFromPlanetZero) {
    start({{"a", straight}});
    const SpaceShip& ship = game->ship;
    EXPECT_EQ(ship.planet, &level.planets[0]);
    EXPECT_EQ(ship.restDistance, 50.0f);
    EXPECT_NEAR(ship.position.x, 640.0f, 1e-4f);
    EXPECT_FLOAT_EQ(ship.position.y, 150.0f);
    EXPECT_EQ(ship.launchState, LaunchState::Resting);
    EXPECT_EQ(ship.launchAngle, 1.5707964f);
    EXPECT_EQ(ship.launchSpeed, 2.0f);
    EXPECT_TRUE(input.paused);
    EXPECT_EQ(level.score, 0u);
    EXPECT_EQ(game->session.fps, 0);
    EXPECT_EQ(game->session.selection.selectedPlanet, -1);

    EXPECT_EQ(game->trajectory.attractors, level.registry);
    EXPECT_EQ(game->trajectory.ship, &ship);
    EXPECT_EQ(game->trajectory.pointCount() % 2, 1u);
    EXPECT_EQ(game->fieldGrid.vertexCount(), 84906u);
    EXPECT_EQ(game->centerOfMass.position, Vec2(0.0f, 0.0f));
    EXPECT_EQ(game->targetMarker.planet, &level.planets[1]);
    EXPECT_EQ(game->targetMarker.position, Vec2(640.0f, 400.0f));
    EXPECT_FLOAT_EQ(game->targetMarker.angle, 1.6f);
}

TEST_F(GameRules, PausedWorldStandsStillWhileTheAimMoves) {
    start({{"a", "0\n2\n1 30 1 1 1 640 100 0.5 0\n1 30 1 1 1 640 400 0 0\n0\n0\n"}});
    input.rotateLeftHeld = true;
    for (int i = 0; i < 10; ++i) {
        frame();
    }
    EXPECT_EQ(level.planets[0].position, Vec2(640.0f, 100.0f));
    EXPECT_NEAR(game->ship.launchAngle, 1.5707964f + 10 * steeringStep, 1e-5f);
    const Vec2 expected = level.planets[0].position + 50.0f * direction(game->ship.launchAngle);
    EXPECT_EQ(game->ship.position, expected);

    // Both arrows held: left then right in each tick, which cancel.
    const float angle = game->ship.launchAngle;
    input.rotateRightHeld = true;
    input.fineAdjust = 1;
    frame();
    EXPECT_NEAR(game->ship.launchAngle, angle, 1e-6f);

    // Unpaused, the planet drifts and the resting ship rides along.
    input.paused = false;
    frame();
    EXPECT_EQ(level.planets[0].position, Vec2(640.5f, 100.0f));
}

TEST_F(GameRules, SpaceResumesAndLaunches) {
    start({{"a", straight}});
    input.spacePressed = true;
    quickFrame();
    EXPECT_FALSE(input.paused);
    EXPECT_FALSE(input.spacePressed);
    EXPECT_EQ(game->ship.launchState, LaunchState::LaunchRequested);
    frame();
    EXPECT_EQ(game->ship.launchState, LaunchState::Flying);
    EXPECT_NEAR(game->ship.position.y, 152.0f, 0.01f);
}

TEST_F(GameRules, LaunchSpeedStepsAndClamps) {
    start({{"a", straight}});
    struct Step {
        float from;
        bool up;
        int fine;
        float to;
    };
    const Step steps[] = {{2.0f, true, 0, 2.5f},   {3.9f, true, 0, 4.0f},  {4.0f, true, 0, 4.0f},
                          {1.2f, false, 0, 1.0f},  {2.0f, true, 1, 2.05f}, {2.0f, false, 2, 1.95f},
                          {1.02f, false, 1, 1.0f}, {1.0f, false, 0, 1.0f}};
    for (const Step& s : steps) {
        game->ship.launchSpeed = s.from;
        input.fineAdjust = s.fine;
        (s.up ? input.upPressed : input.downPressed) = true;
        quickFrame();
        EXPECT_FLOAT_EQ(game->ship.launchSpeed, s.to) << s.from << (s.up ? " up" : " down");
        EXPECT_FALSE(input.upPressed || input.downPressed);
    }
    // In flight Down does nothing and Up is the boost; either flag is cleared all the same.
    input.fineAdjust = 0;
    launch();
    const float speed = game->ship.launchSpeed;
    input.downPressed = true;
    quickFrame();
    EXPECT_FALSE(input.downPressed);
    EXPECT_EQ(game->ship.launchSpeed, speed);
    input.upPressed = true;
    quickFrame();
    EXPECT_EQ(game->ship.launchState, LaunchState::Boosted);
    input.upPressed = true;
    quickFrame();
    EXPECT_FALSE(input.upPressed);
    EXPECT_EQ(out.take(), "");  // the loop never asks for a second boost
}

TEST_F(GameRules, LandingOnTheTargetWinsTwoHundred) {
    start({{"a", straight}});
    launch();
    playOut();
    ASSERT_TRUE(game->session.gameOver);
    EXPECT_TRUE(game->session.won);
    EXPECT_FALSE(game->session.signalLost);
    EXPECT_EQ(level.score, 200u);
    // The attempt is over: more ticks move nothing and score nothing.
    const Vec2 landed = game->ship.position;
    for (int i = 0; i < 20; ++i) {
        frame();
    }
    EXPECT_EQ(game->ship.position, landed);
    EXPECT_EQ(level.score, 200u);
}

TEST_F(GameRules, TheBoostHalvesTheLandingBonus) {
    start({{"a", straight}});
    launch();
    input.upPressed = true;
    frame();
    EXPECT_TRUE(game->ship.boostUsed);
    playOut();
    EXPECT_TRUE(game->session.won);
    EXPECT_EQ(level.score, 100u);
}

TEST_F(GameRules, LandingElsewhereLosesWithoutScore) {
    start({{"a", blocked}});
    launch();
    playOut();
    ASSERT_TRUE(game->session.gameOver);
    EXPECT_FALSE(game->session.won);
    EXPECT_FALSE(game->session.signalLost);
    EXPECT_EQ(game->ship.launchState, LaunchState::Landed);
    EXPECT_LT(game->ship.position.y, 300.0f);
    EXPECT_EQ(level.score, 0u);
}

TEST_F(GameRules, AtMostThreeBoxesPerAttempt) {
    start({{"a", straight}});
    // Space before the launch tick fires at the resting spot, at rest.
    input.spacePressed = true;
    quickFrame();
    input.spacePressed = true;
    quickFrame();
    ASSERT_EQ(level.boxes.size(), 1u);
    EXPECT_EQ(level.boxes[0].spinReference, Vec2(0.0f, 0.0f));
    EXPECT_EQ(level.boxes[0].position, game->ship.position);
    EXPECT_EQ(level.boxes[0].attractors, level.registry);
    frame();
    for (int i = 0; i < 3; ++i) {
        input.spacePressed = true;
        frame();
    }
    EXPECT_EQ(level.boxes.size(), 3u);
    EXPECT_FALSE(input.spacePressed);
}

TEST_F(GameRules, SpaceAfterLandingOnlyResumes) {
    start({{"a", straight}});
    launch();
    playOut();
    input.paused = true;
    input.spacePressed = true;
    frame();
    EXPECT_FALSE(input.paused);
    EXPECT_TRUE(level.boxes.empty());
}

TEST_F(GameRules, BoxesScoreFreshMarksOnPlanetsAndMoonsOnce) {
    struct Case {
        const char* what;
        Vec2 drop;
        std::uint32_t score;
    };
    const Case cases[] = {
        {"unmarked planet", {300.0f, 391.0f}, 100},
        {"moon", {343.0f, 360.0f}, 200},
        {"planet and moon at once", {328.0f, 360.0f}, 300},
        {"marked target planet", {640.0f, 631.0f}, 0},
        {"black hole, at its centre", {1000.0f, 360.0f}, 0},
    };
    start({{"a", targets}});
    bool first = true;
    for (const Case& c : cases) {
        if (!first) {
            // A restart brings a fresh level: no marks, no boxes, score 0.
            input.levelChangeRequested = true;
            input.restartRequested = true;
            quickFrame();
        }
        first = false;
        launch();
        park(parking, {0.0f, 0.0f});
        dropBoxAt(c.drop);
        frame();
        ASSERT_EQ(level.boxes.size(), 1u) << c.what;
        ASSERT_TRUE(level.boxes[0].stuck) << c.what;
        EXPECT_TRUE(level.boxes[0].scored) << c.what;
        EXPECT_EQ(level.score, c.score) << c.what;
        EXPECT_FALSE(game->session.gameOver) << c.what;
    }
    // The black hole keeps the mark it was given; the target planet keeps 100.
    EXPECT_EQ(level.blackHoles[0].mark, 1u);
    EXPECT_EQ(level.planets[1].mark, 100u);
}

TEST_F(GameRules, OnlyTheFirstTickOfAMarkScores) {
    start({{"a", targets}});
    launch();
    park(parking, {0.0f, 0.0f});
    // Two boxes that stick in the same tick both earn; a later one earns nothing.
    dropBoxAt({300.0f, 391.0f});
    dropBoxAt({300.0f, 329.0f});
    frame();
    EXPECT_EQ(level.score, 200u);
    EXPECT_EQ(level.planets[2].mark, 1u);
    frame();
    EXPECT_EQ(level.planets[2].mark, 2u);
    dropBoxAt({270.0f, 360.0f});
    frame();
    EXPECT_TRUE(level.boxes[2].stuck);
    EXPECT_EQ(level.score, 200u);
}

TEST_F(GameRules, OffScreenForFiveSecondsLosesTheSignal) {
    start({{"a", straight}});
    launch();
    park({-100.0f, 360.0f}, {-1.0f, 0.0f});
    frameAt(1.0);
    EXPECT_EQ(game->session.offScreenSince, 1.0);
    frameAt(5.99);
    EXPECT_FALSE(game->session.gameOver);
    frameAt(6.0);
    EXPECT_TRUE(game->session.gameOver);
    EXPECT_TRUE(game->session.signalLost);
    EXPECT_FALSE(game->session.won);
    EXPECT_EQ(level.score, 0u);
    // The lost ship no longer moves.
    const Vec2 lost = game->ship.position;
    frameAt(6.1);
    EXPECT_EQ(game->ship.position, lost);
}

TEST_F(GameRules, OffScreenTimerRunsOnWhilePausedAndFasterAtTimeScaleTwo) {
    start({{"a", straight}});
    launch();
    input.timeScale = 2.0f;
    input.tickRate = 240.0f;
    input.tickInterval = 1.0f / 240.0f;
    park({640.0f, 800.0f}, {0.0f, 1.0f});
    frameAt(1.0);
    input.paused = true;
    frameAt(3.49);
    EXPECT_FALSE(game->session.signalLost);
    frameAt(3.5);
    EXPECT_TRUE(game->session.signalLost);
}

TEST_F(GameRules, ComingBackRestartsTheOffScreenTimer) {
    start({{"a", straight}});
    launch();
    park({1400.0f, 360.0f}, {1.0f, 0.0f});
    frameAt(1.0);
    park({1000.0f, 360.0f}, {0.0f, 0.0f});
    frameAt(3.0);
    EXPECT_EQ(game->session.offScreenSince, 0.0);
    park({1000.0f, -30.0f}, {0.0f, -1.0f});
    frameAt(4.0);
    EXPECT_EQ(game->session.offScreenSince, 4.0);
    frameAt(8.99);
    EXPECT_FALSE(game->session.gameOver);
    frameAt(9.0);
    EXPECT_TRUE(game->session.signalLost);
}

TEST_F(GameRules, RestartKeepsTheAimAndResetsTheAttempt) {
    start({{"a", straight}, {"b", blocked}});
    input.upPressed = true;
    quickFrame();
    input.rotateLeftHeld = true;
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    input.rotateLeftHeld = false;
    const float aim = game->ship.launchAngle;
    launch();
    playOut();
    ASSERT_TRUE(game->session.won);
    EXPECT_EQ(level.score, 200u);
    input.showTrajectory = true;
    input.clickPending = true;
    input.clickX = 640.0;
    input.clickY = 720.0 - 100.0;
    quickFrame();
    EXPECT_EQ(game->session.selection.selectedPlanet, 0);
    input.paused = false;

    input.levelChangeRequested = true;
    input.restartRequested = true;
    EXPECT_EQ(quickFrame(), FrameEvent::None);
    EXPECT_EQ(out.take(), "Loading level: a\n");
    EXPECT_EQ(levelIndex, 0u);
    EXPECT_EQ(level.score, 0u);
    EXPECT_TRUE(input.paused);
    EXPECT_TRUE(input.showTrajectory);
    EXPECT_FALSE(input.levelChangeRequested || input.restartRequested);
    EXPECT_FALSE(game->session.gameOver || game->session.won || game->session.signalLost);
    EXPECT_EQ(game->session.selection.selectedPlanet, -1);
    EXPECT_EQ(game->ship.launchState, LaunchState::Resting);
    EXPECT_FALSE(game->ship.boostUsed);
    EXPECT_EQ(game->ship.launchAngle, aim);
    EXPECT_EQ(game->ship.launchSpeed, 2.5f);
    frame();
    EXPECT_EQ(game->ship.position, level.planets[0].position + 50.0f * direction(aim));
    EXPECT_EQ(level.planets[0].mark, 100u);
}

TEST_F(GameRules, NextLevelWrapsAndHidesThePreview) {
    start({{"a", straight}, {"b", blocked}});
    input.showTrajectory = true;
    input.levelChangeRequested = true;
    EXPECT_EQ(quickFrame(), FrameEvent::NextLevelLoaded);
    EXPECT_EQ(levelIndex, 1u);
    EXPECT_EQ(level.name, "b");
    EXPECT_FALSE(input.showTrajectory);
    input.levelChangeRequested = true;
    EXPECT_EQ(quickFrame(), FrameEvent::NextLevelLoaded);
    EXPECT_EQ(levelIndex, 0u);
    EXPECT_EQ(level.name, "a");
    EXPECT_EQ(out.take(), "Loading level: b\nLoading level: a\n");
}

TEST_F(GameRules, ReloadRebindsEverythingThatPointsIntoTheLevel) {
    start(
        {{"a", targets}, {"b", "0\n2\n50 20 1 1 1 300 200 0 0\n50 40 1 1 1 1000 500 0 0\n0\n0\n"}});
    input.showTrajectory = true;
    input.showCenterOfMass = true;
    launch();
    input.spacePressed = true;
    frame();
    ASSERT_EQ(level.boxes.size(), 1u);

    input.levelChangeRequested = true;
    quickFrame();
    ASSERT_EQ(level.name, "b");
    EXPECT_TRUE(level.boxes.empty());
    EXPECT_EQ(level.registry.size(), 2u);
    EXPECT_EQ(game->ship.planet, &level.planets[0]);
    EXPECT_EQ(game->ship.restDistance, 40.0f);
    EXPECT_EQ(game->targetMarker.planet, &level.planets[1]);
    EXPECT_EQ(game->targetMarker.position, Vec2(1000.0f, 500.0f));
    EXPECT_EQ(game->trajectory.attractors, level.registry);

    // Play on the new level with every view on: a dangling pointer would show here.
    input.showTrajectory = true;
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_EQ(game->trajectory.points.size() % 4, 2u);
    launch();
    input.spacePressed = true;
    frame();
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_EQ(level.boxes.size(), 1u);
    EXPECT_NEAR(game->centerOfMass.position.x, 650.0f, 1e-3f);
}

TEST_F(GameRules, ALevelThatBrokeIsSkippedOnReload) {
    start({{"a", straight}, {"b", blocked}, {"c", targets}});
    folder.write("levels/b.lvl", "0\n2\n1 30\n");
    input.levelChangeRequested = true;
    EXPECT_EQ(quickFrame(), FrameEvent::NextLevelLoaded);
    EXPECT_EQ(levelIndex, 2u);
    EXPECT_EQ(level.name, "c");
    EXPECT_EQ(game->ship.planet, &level.planets[0]);
    const std::string messages = out.take();
    EXPECT_NE(messages.find("Error: levels/b.lvl:3: "), std::string::npos);
    EXPECT_NE(messages.find("Loading level: c\n"), std::string::npos);

    // Restarting a level that broke moves on as a next level would.
    folder.write("levels/c.lvl", "");
    input.showTrajectory = true;
    input.levelChangeRequested = true;
    input.restartRequested = true;
    EXPECT_EQ(quickFrame(), FrameEvent::NextLevelLoaded);
    EXPECT_EQ(level.name, "a");
    EXPECT_FALSE(input.showTrajectory);
}

TEST_F(GameRules, NoPlayableLevelLeftKeepsTheOldLevel) {
    start({{"a", straight}, {"b", blocked}});
    folder.write("levels/a.lvl", "x");
    folder.write("levels/b.lvl", "0\n1\n1 30 1 1 1 1 1 0 0\n0\n0\n");
    input.levelChangeRequested = true;
    input.spacePressed = true;
    EXPECT_EQ(quickFrame(), FrameEvent::NoPlayableLevel);
    EXPECT_FALSE(input.levelChangeRequested);
    EXPECT_EQ(level.name, "a");
    EXPECT_EQ(level.planets.size(), 2u);
    EXPECT_EQ(game->ship.planet, &level.planets[0]);
}

TEST_F(GameRules, FramesPerSecondAreCountedOncePerSecond) {
    start({{"a", straight}});
    input.speedIndicatorSeconds = 2;
    for (int i = 0; i < 10; ++i) {
        frameAt(i * 0.1);
        EXPECT_EQ(game->session.fps, 0);
    }
    EXPECT_EQ(game->session.frameCount, 10);
    frameAt(1.0);
    EXPECT_EQ(game->session.fps, 10);
    EXPECT_EQ(game->session.frameCount, 0);
    EXPECT_EQ(game->session.lastFpsTime, 1.0);
    EXPECT_EQ(input.speedIndicatorSeconds, 1);
    frameAt(1.5);
    EXPECT_EQ(game->session.frameCount, 1);
    frameAt(2.0);
    EXPECT_EQ(game->session.fps, 1);
    EXPECT_EQ(input.speedIndicatorSeconds, 0);
    frameAt(3.0);
    EXPECT_EQ(input.speedIndicatorSeconds, 0);
}

TEST_F(GameRules, TickIsDueOnlyStrictlyAfterTheInterval) {
    start({{"a", straight}});
    const double interval = input.tickInterval;
    game->beginFrame(interval);
    EXPECT_FALSE(game->tickDue());
    game->beginFrame(std::nextafter(interval, 1.0));
    EXPECT_TRUE(game->tickDue());
    game->tick();
    EXPECT_EQ(game->session.lastTickTime, std::nextafter(interval, 1.0));
    EXPECT_FALSE(game->tickDue());
}

TEST_F(GameRules, AClickPicksABody) {
    start({{"a", targets}});
    input.clickPending = true;
    input.clickX = 300.0;
    input.clickY = 360.0;
    quickFrame();
    EXPECT_FALSE(input.clickPending);
    EXPECT_EQ(game->session.selection.selectedPlanet, 2);
    input.clickPending = true;
    input.clickX = 1000.0;
    quickFrame();
    EXPECT_EQ(game->session.selection.selectedPlanet, -1);
    EXPECT_EQ(game->session.selection.selectedBlackHole, 0);
}
