// The rules of an attempt, played headless: a fake clock, a temporary levels folder and
// the requests the input callbacks would leave.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "levels/level_catalog.hpp"
#include "levels/level_reader.hpp"
#include "rules/aim_grid.hpp"
#include "rules/game.hpp"
#include "support/level_files.hpp"
#include "support/output_capture.hpp"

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
    unsigned ticksRun = 0;
    // Every event the game told, step after step.
    GameEvents told;
    const StepObserver hear = [this](const Game&, const GameEvents& events) {
        told.insert(told.end(), events.begin(), events.end());
    };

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

    // One frame of the window loop at time t: the requests, then every tick that is due.
    FrameEvent frameAt(double t) {
        now = t;
        game->beginFrame(t);
        const FrameEvent event = game->handleRequests(hear);
        ticksRun = game->runDueTicks(hear);
        return event;
    }
    // A frame with exactly one tick, as the level tool plays them.
    FrameEvent frame() {
        now += 1.0 / 120.0;
        game->beginFrame(now);
        const FrameEvent event = game->handleRequests(hear);
        hear(*game, game->tick());
        return event;
    }
    // A frame that only handles the requests, without a tick.
    FrameEvent quickFrame() {
        now += 0.001;
        game->beginFrame(now);
        return game->handleRequests(hear);
    }
    void setTimeScale(float scale) {
        input.timeScale = scale;
        input.tickRate = 120.0f * scale;
        input.tickInterval = 1.0f / input.tickRate;
    }
    void restart() {
        input.levelChangeRequested = true;
        input.restartRequested = true;
        quickFrame();
    }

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
    input.leftTurns.presses = 10;
    for (int i = 0; i < 10; ++i) {
        frame();
    }
    EXPECT_EQ(level.planets[0].position, Vec2(640.0f, 100.0f));
    EXPECT_NEAR(game->ship.launchAngle, 1.5707964f + 10 * steeringStep, 1e-5f);
    const Vec2 expected = level.planets[0].position + 50.0f * direction(game->ship.launchAngle);
    EXPECT_EQ(game->ship.position, expected);

    // Both arrows turning: left then right in each tick, which cancel.
    const float angle = game->ship.launchAngle;
    input.leftTurns = {1, true};
    input.rightTurns = {1, true};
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
        // The first body it touched, as the game tells it.
        BodyRef stuckOn;
    };
    const Case cases[] = {
        {"unmarked planet", {300.0f, 391.0f}, 100, {BodyKind::Planet, 2}},
        {"moon", {343.0f, 360.0f}, 200, {BodyKind::Moon, 0}},
        {"planet and moon at once", {328.0f, 360.0f}, 300, {BodyKind::Planet, 2}},
        {"marked target planet", {640.0f, 631.0f}, 0, {BodyKind::Planet, 1}},
        {"black hole, at its centre", {1000.0f, 360.0f}, 0, {BodyKind::BlackHole, 0}},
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
        told.clear();
        dropBoxAt(c.drop);
        frame();
        ASSERT_EQ(level.boxes.size(), 1u) << c.what;
        ASSERT_TRUE(level.boxes[0].stuck) << c.what;
        EXPECT_TRUE(level.boxes[0].scored) << c.what;
        EXPECT_EQ(level.score, c.score) << c.what;
        EXPECT_FALSE(game->session.gameOver) << c.what;
        EXPECT_EQ(told,
                  (GameEvents{{.kind = GameEventKind::BoxDropped, .box = 0},
                              {.kind = GameEventKind::BoxStuck, .box = 0, .body = c.stuckOn},
                              {.kind = GameEventKind::BoxScored, .box = 0, .points = c.score}}))
            << c.what;
        // Stuck and scored once: the box tells nothing more.
        told.clear();
        frame();
        EXPECT_TRUE(told.empty()) << c.what;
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

// Off screen, ticks counted from the first tick seen there: the limit is simulated time.
struct OffScreen : GameRules {
    // Launches from the level "straight", then moves the ship off screen, drifting away.
    void leaveTheScreen() {
        launch();
        park({-100.0f, 360.0f}, {-1.0f, 0.0f});
    }
    // Plays frames of the window loop, 1/60 s apart, until the attempt ends; the number of
    // ticks from the first one off screen to the one that lost the signal.
    std::uint64_t ticksToSignalLoss() {
        std::uint64_t firstOff = 0;
        for (int i = 0; i < 2000 && !game->session.gameOver; ++i) {
            frameAt(now + 1.0 / 60.0);
            if (firstOff == 0) {
                firstOff = game->session.offScreenSinceTick;
            }
        }
        EXPECT_TRUE(game->session.signalLost);
        return game->session.flightTicks - firstOff;
    }
};

TEST_F(OffScreen, TheLimitIsTheSameNumberOfTicksAtEveryTimeScale) {
    start({{"a", straight}});
    for (const float scale : {0.25f, 0.5f, 1.0f, 2.0f, 4.0f}) {
        restart();
        setTimeScale(scale);
        leaveTheScreen();
        EXPECT_EQ(ticksToSignalLoss(), 600u) << "at " << scale << "x";
        EXPECT_FALSE(game->session.won);
        EXPECT_EQ(level.score, 0u);
    }
    // The lost ship no longer moves.
    const Vec2 lost = game->ship.position;
    frame();
    EXPECT_EQ(game->ship.position, lost);
}

TEST_F(OffScreen, ComingBackATickBeforeTheLimitKeepsTheSignal) {
    start({{"a", straight}});
    leaveTheScreen();
    frame();
    const std::uint64_t firstOff = game->session.offScreenSinceTick;
    ASSERT_NE(firstOff, 0u);
    while (game->session.flightTicks < firstOff + 599) {
        frame();
    }
    park({1000.0f, 360.0f}, {0.0f, 0.0f});
    frame();
    EXPECT_FALSE(game->session.gameOver);
    EXPECT_EQ(game->session.offScreenSinceTick, 0u);
    // Leaving again starts a whole new stretch.
    park({1000.0f, -30.0f}, {0.0f, -1.0f});
    frame();
    const std::uint64_t again = game->session.offScreenSinceTick;
    while (game->session.flightTicks < again + 599) {
        frame();
    }
    EXPECT_FALSE(game->session.gameOver);
    frame();
    EXPECT_TRUE(game->session.signalLost);
}

TEST_F(OffScreen, PausedTicksCount) {
    start({{"a", straight}});
    leaveTheScreen();
    frame();
    const std::uint64_t firstOff = game->session.offScreenSinceTick;
    input.paused = true;
    const Vec2 parked = game->ship.position;
    while (!game->session.gameOver && game->session.flightTicks < firstOff + 700) {
        frame();
    }
    EXPECT_TRUE(game->session.signalLost);
    EXPECT_EQ(game->session.flightTicks, firstOff + 600);
    EXPECT_EQ(game->ship.position, parked);
}

TEST_F(OffScreen, EveryReloadStartsTheCountAfresh) {
    start({{"a", straight}});
    leaveTheScreen();
    for (int i = 0; i < 300; ++i) {
        frame();
    }
    restart();
    EXPECT_EQ(game->session.offScreenSinceTick, 0u);
    EXPECT_EQ(game->session.flightTicks, 0u);
    leaveTheScreen();
    EXPECT_EQ(ticksToSignalLoss(), 600u);
}

TEST_F(OffScreen, AShipRestingOffScreenKeepsItsSignal) {
    // The start planet at the left edge, aimed left: the resting ship is beyond the margin.
    start({{"edge", "0\n2\n1 30 1 1 1 10 360 0 0\n1 30 1 1 1 640 360 0 0\n0\n0\n"}});
    game->ship.launchAngle = launchAngleFor(180.0);
    for (const bool paused : {true, false}) {
        input.paused = paused;
        for (int i = 0; i < 1000; ++i) {
            frame();
        }
        EXPECT_LT(game->ship.position.x, -20.0f);
        EXPECT_FALSE(game->session.gameOver);
        EXPECT_EQ(game->session.offScreenSinceTick, 0u);
    }
    // Launched, it counts from its first tick in flight.
    launch();
    EXPECT_EQ(game->session.offScreenSinceTick, 1u);
}

TEST_F(OffScreen, APositionThatOverflowedEndsTheAttempt) {
    start({{"a", straight}});
    launch();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    park({nan, nan}, {nan, nan});
    for (int i = 0; i < 601 && !game->session.gameOver; ++i) {
        frame();
    }
    EXPECT_TRUE(game->session.signalLost);
}

// Aims on their grid: the key path does not matter, only where it ends.
struct Aiming : GameRules {
    // Plays keys on the resting ship: U/D a plain Up/Down press, u/d a fine one; L/R a
    // plain tap of an arrow, l/r a fine one.
    void keys(std::string_view path) {
        for (const char key : path) {
            input.fineAdjust = std::islower(static_cast<unsigned char>(key)) ? 1 : 0;
            switch (std::toupper(static_cast<unsigned char>(key))) {
                case 'U':
                    input.upPressed = true;
                    quickFrame();
                    break;
                case 'D':
                    input.downPressed = true;
                    quickFrame();
                    break;
                case 'L':
                case 'R':
                    (key == 'L' || key == 'l' ? input.leftTurns : input.rightTurns) = {
                        1, input.fine()};
                    frame();
                    break;
            }
        }
        input.fineAdjust = 0;
    }
    // Where the ship is after the launch tick: the whole shot, bit for bit.
    Vec2 launchedFrom(std::string_view path) {
        restart();
        game->ship.launchAngle = game->ship.heading = quarterTurn;
        game->ship.launchSpeed = startLaunchSpeed;
        keys(path);
        launch();
        return game->ship.position;
    }
};

TEST_F(Aiming, EveryKeyPathToTheSameHudValuesFliesTheSameShot) {
    start({{"a", straight}});
    struct Case {
        std::string path;
        double angle;
        double hudSpeed;
    };
    const Case cases[] = {
        {"", 90.0, 3.0},
        {"uuuuuu", 90.0, 3.6},
        {"Udddd", 90.0, 3.6},
        {"uuuuuuuuuuuuuuuuuuudddddddddddddUDudUD", 90.0, 3.6},
        {"DDDDuuuuuuuuuuuuuuuuuuuuuuuuuu", 90.0, 3.6},            // clamped at 1.0 first
        {"UUUUUUdddddddddddddddddddddddddddddddddd", 90.0, 3.6},  // clamped at 7.0 first
        {"llllllllll", 91.0, 3.0},
        {"L", 91.0, 3.0},
        {"LLLrrrrrrrrrrrrrrrrrrrr", 91.0, 3.0},
        {"Rlllll", 89.5, 3.0},
        {"rrrrr", 89.5, 3.0},
        {std::string(90, 'R') + "r", 359.9, 3.0},  // ninety and a tenth clockwise, through 0
        {std::string(1800, 'l'), 270.0, 3.0},
        {std::string(3600, 'r'), 90.0, 3.0},  // a full turn in fine steps
    };
    for (const Case& c : cases) {
        const Vec2 launched = launchedFrom(c.path);
        EXPECT_EQ(game->ship.launchAngle, launchAngleFor(c.angle)) << c.path;
        EXPECT_EQ(game->ship.launchSpeed, launchSpeedFor(c.hudSpeed)) << c.path;
        // Straight from the values the level tool takes for the same numbers.
        restart();
        game->ship.launchAngle = game->ship.heading = launchAngleFor(c.angle);
        game->ship.launchSpeed = launchSpeedFor(c.hudSpeed);
        launch();
        EXPECT_EQ(game->ship.position, launched) << c.path;
    }
}

TEST_F(Aiming, ATapTurnsByExactlyOneStep) {
    start({{"a", straight}});
    struct Case {
        const char* what;
        PendingTurns left;
        PendingTurns right;
        int heldTicks;  // ticks with Left held after the presses
        double angle;
    };
    const Case cases[] = {
        {"a tap released before the tick", {1, false}, {}, 0, 91.0},
        {"a fine tap", {1, true}, {}, 0, 90.1},
        {"two taps between two ticks", {2, false}, {}, 0, 92.0},
        {"a tap each way", {1, false}, {1, true}, 0, 90.9},
        {"a press held for three ticks", {1, false}, {}, 3, 91.0},
    };
    for (const Case& c : cases) {
        game->ship.launchAngle = game->ship.heading = quarterTurn;
        input.leftTurns = c.left;
        input.rightTurns = c.right;
        input.rotateLeftHeld = c.heldTicks > 0;
        for (int i = 0; i < c.heldTicks; ++i) {
            frame();
        }
        input.rotateLeftHeld = false;
        for (int i = 0; i < 3; ++i) {
            frame();
        }
        EXPECT_EQ(game->ship.launchAngle, launchAngleFor(c.angle)) << c.what;
        EXPECT_EQ(input.leftTurns.presses, 0) << c.what;
        EXPECT_EQ(input.rightTurns.presses, 0) << c.what;
    }
    // Held past the delay, the arrow turns the aim in every tick from then on.
    game->ship.launchAngle = game->ship.heading = quarterTurn;
    input.leftTurns = {1, false};
    input.rotateLeftHeld = true;
    for (const double t : {10.0, 10.1, 10.19, 10.21, 10.22, 10.23}) {
        now = t;
        game->beginFrame(t);
        game->handleRequests();
        game->tick();
    }
    input.rotateLeftHeld = false;
    EXPECT_EQ(game->ship.launchAngle, launchAngleFor(94.0));

    // In flight a tap has no aim to turn; it is not kept for the next attempt either.
    launch();
    const float aim = game->ship.launchAngle;
    input.leftTurns = {1, false};
    frame();
    EXPECT_EQ(game->ship.launchAngle, aim);
    EXPECT_EQ(input.leftTurns.presses, 0);
}

TEST_F(Aiming, AReloadWithAnArrowHeldRestoresTheAimAndWaitsForANewPress) {
    start({{"a", blocked}});
    game->ship.launchAngle = game->ship.heading = launchAngleFor(45.0);
    launch();
    // Held long enough in flight to turn in every tick.
    input.rotateLeftHeld = true;
    for (int i = 0; i < 30; ++i) {
        frame();
    }
    restart();
    EXPECT_EQ(game->ship.heading, launchAngleFor(45.0));
    EXPECT_EQ(game->ship.position,
              level.planets[0].position + 50.0f * direction(launchAngleFor(45.0)));
    // Still held from the flight: the restored aim stays put.
    for (int i = 0; i < 60; ++i) {
        frame();
    }
    EXPECT_EQ(game->ship.launchAngle, launchAngleFor(45.0));
    // Let go and pressed again, it turns the aim from there.
    input.rotateLeftHeld = false;
    frame();
    input.rotateLeftHeld = true;
    input.leftTurns.presses = 1;
    frame();
    EXPECT_EQ(game->ship.launchAngle, launchAngleFor(46.0));
    EXPECT_EQ(game->ship.heading, game->ship.launchAngle);
}

TEST_F(GameRules, RestartKeepsTheAimAndResetsTheAttempt) {
    start({{"a", straight}, {"b", blocked}});
    input.upPressed = true;
    quickFrame();
    input.leftTurns.presses = 3;
    for (int i = 0; i < 3; ++i) {
        frame();
    }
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

TEST_F(GameRules, WhenEveryLevelBrokeTheLoadedOnePlaysOnFromItsStart) {
    // Planet 2 drifts right half a unit a tick: where it stands tells a level played from
    // its start from one played on.
    const std::string drifting =
        "0\n3\n"
        "1 30 0.2 0.5 1.0 640 100 0 0\n"
        "1 30 1.0 0.4 0.2 640 400 0 0\n"
        "1 20 0.5 0.5 0.5 200 250 0.5 0\n"
        "0\n0\n";
    start({{"a", straight}, {"b", drifting}});
    input.levelChangeRequested = true;
    quickFrame();
    ASSERT_EQ(level.name, "b");
    launch();
    input.spacePressed = true;
    frame();
    ASSERT_EQ(level.boxes.size(), 1u);
    ASSERT_GT(level.planets[2].position.x, 200.0f);
    out.take();

    folder.write("levels/a.lvl", "x");
    folder.write("levels/b.lvl", "0\n1\n1 30 1 1 1 1 1 0 0\n0\n0\n");
    struct Case {
        const char* press;
        bool restart;
    };
    for (const Case c : {Case{"R", true}, Case{"N", false}}) {
        SCOPED_TRACE(c.press);
        input.levelChangeRequested = true;
        input.restartRequested = c.restart;
        input.spacePressed = true;
        EXPECT_EQ(quickFrame(), FrameEvent::None);
        EXPECT_FALSE(input.levelChangeRequested);
        EXPECT_EQ(levelIndex, 1u);
        EXPECT_EQ(level.name, "b");
        EXPECT_TRUE(level.boxes.empty());
        EXPECT_EQ(level.score, 0u);
        EXPECT_EQ(level.planets[2].position, Vec2(200.0f, 250.0f));
        EXPECT_EQ(level.registry.size(), 3u);
        EXPECT_EQ(game->ship.planet, &level.planets[0]);
        EXPECT_EQ(game->targetMarker.planet, &level.planets[1]);
        EXPECT_EQ(game->trajectory.attractors, level.registry);
        // The Space of the same frame launched on the level played on.
        EXPECT_NE(game->ship.launchState, LaunchState::Resting);
        // Each broken file named with why, then what plays on.
        const std::string messages = out.take();
        EXPECT_NE(messages.find("Error: levels/a.lvl:"), std::string::npos) << messages;
        EXPECT_NE(messages.find("Error: Level needs at least 2 planets"), std::string::npos)
            << messages;
        EXPECT_TRUE(messages.ends_with("Playing on with the level 'b' as it was loaded\n"))
            << messages;
        for (int i = 0; i < 10; ++i) {
            frame();
        }
        EXPECT_GT(level.planets[2].position.x, 200.0f);
    }

    // Mended, the catalogue is played again.
    folder.write("levels/a.lvl", straight);
    input.levelChangeRequested = true;
    EXPECT_EQ(quickFrame(), FrameEvent::NextLevelLoaded);
    EXPECT_EQ(level.name, "a");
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
    EXPECT_EQ(game->runDueTicks(), 1u);
    // The next tick is due one interval after the last, not after the frame's time.
    EXPECT_EQ(game->session.lastTickTime, interval);
    game->beginFrame(2.0 * interval);
    EXPECT_FALSE(game->tickDue());
}

TEST_F(GameRules, EachFrameRunsEveryTickDueAtTheTimeScale) {
    start({{"a", straight}});
    struct Case {
        float scale;
        unsigned ticksIn60Frames;
    };
    const Case cases[] = {{0.25f, 30}, {0.5f, 60}, {1.0f, 120}, {2.0f, 240}, {4.0f, 480}};
    double t = 0.0;
    for (const Case& c : cases) {
        setTimeScale(c.scale);
        // The first frame at the new rate catches up whatever is left over.
        t += 1.0 / 60.0;
        frameAt(t);
        unsigned total = 0;
        for (int i = 1; i <= 60; ++i) {
            frameAt(t + i / 60.0);
            total += ticksRun;
            if (c.scale >= 0.5f) {
                EXPECT_EQ(ticksRun, c.ticksIn60Frames / 60) << c.scale << "x, frame " << i;
            }
        }
        t += 1.0;
        EXPECT_NEAR(total, c.ticksIn60Frames, 1u) << c.scale << "x";
    }
}

TEST_F(GameRules, BeyondTheCapTheBacklogIsDroppedAndTheWorldSlows) {
    start({{"a", straight}});
    setTimeScale(4.0f);
    frameAt(1.0 / 60.0);
    // 240 ticks due in each frame half a second apart: only the cap runs.
    for (int i = 1; i <= 5; ++i) {
        frameAt(1.0 / 60.0 + i * 0.5);
        EXPECT_EQ(ticksRun, maxTicksPerFrame);
    }
    EXPECT_GE(maxTicksPerFrame, 16u) << "4x needs 16 ticks a frame at 30 frames a second";
    // A stall of seconds is not made up for afterwards.
    frameAt(now + 3.0);
    EXPECT_EQ(ticksRun, maxTicksPerFrame);
    frameAt(now + 1.0 / 60.0);
    EXPECT_LE(ticksRun, 8u);
    EXPECT_GE(ticksRun, 7u);
}

TEST_F(GameRules, ThePreviewPredictedOncePerFrameIsThePictureOfEveryTick) {
    // The start planet drifts, so the preview changes with every tick.
    const char* const drifting =
        "0\n2\n50 30 1 1 1 640 100 0.3 0.1\n1 30 1 1 1 640 400 0 0\n0\n0\n";
    start({{"a", drifting}});
    Level twinLevel = level.clone();
    InputState twinInput = input;
    Game twin(twinLevel, twinInput, [this] { return now; });
    for (InputState* in : {&input, &twinInput}) {
        in->showTrajectory = true;
        in->paused = false;
        in->rotateLeftHeld = true;
        in->timeScale = 4.0f;
        in->tickRate = 480.0f;
        in->tickInterval = 1.0f / 480.0f;
    }
    for (int i = 1; i <= 10; ++i) {
        frameAt(i / 60.0);
        twin.beginFrame(i / 60.0);
        twin.handleRequests();
        for (unsigned k = 0; k < ticksRun; ++k) {
            twin.tick();
        }
        ASSERT_GT(ticksRun, 0u);
        ASSERT_EQ(game->trajectory.points, twin.trajectory.points) << "frame " << i;
        ASSERT_EQ(game->ship.position, twin.ship.position);
    }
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

TEST_F(GameRules, EveryAttemptTellsHowItEndedOnceAndWhatItEarned) {
    using enum GameEventKind;
    struct Case {
        const char* what;
        bool nextLevel;
        bool boost;
        GameEvents told;
    };
    const Case cases[] = {
        {"landing on the target", false, false, {{.kind = Launched}, {.kind = Won, .points = 200}}},
        {"landing after the boost",
         false,
         true,
         {{.kind = Launched}, {.kind = Boosted}, {.kind = Won, .points = 100}}},
        {"landing on the planet in the way",
         true,
         false,
         {{.kind = Launched}, {.kind = Lost, .body = BodyRef{BodyKind::Planet, 2}}}},
    };
    start({{"a", straight}, {"b", blocked}});
    bool first = true;
    for (const Case& c : cases) {
        if (!first) {
            told.clear();
            input.levelChangeRequested = true;
            input.restartRequested = !c.nextLevel;
            quickFrame();
            EXPECT_EQ(told, (GameEvents{{.kind = LevelLoaded, .movedOn = c.nextLevel}})) << c.what;
        }
        first = false;
        told.clear();
        launch();
        if (c.boost) {
            input.upPressed = true;
            frame();
        }
        playOut();
        ASSERT_TRUE(game->session.gameOver) << c.what;
        for (int i = 0; i < 20; ++i) {
            frame();
        }
        EXPECT_EQ(told, c.told) << c.what;
    }
}

TEST_F(OffScreen, TheCountdownTellsEachSecondThenTheLostSignal) {
    using enum GameEventKind;
    start({{"a", straight}});
    leaveTheScreen();
    ticksToSignalLoss();
    EXPECT_EQ(told, (GameEvents{{.kind = Launched},
                                {.kind = CountdownDigit, .digit = 5},
                                {.kind = CountdownDigit, .digit = 4},
                                {.kind = CountdownDigit, .digit = 3},
                                {.kind = CountdownDigit, .digit = 2},
                                {.kind = CountdownDigit, .digit = 1},
                                {.kind = SignalLost}}));
}
