// Key presses as the window delivers them, several between two frames, through the
// overlays and the key table into the game: each press counts once, with the Shift state
// of its moment; a held arrow waits for a new press after a reload or an overlay; an open
// overlay keeps every game key and the world's clock to itself.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/input/key_routing.hpp"
#include "app/shell/world_frame.hpp"
#include "levels/level_catalog.hpp"
#include "levels/level_reader.hpp"
#include "rules/game.hpp"
#include "settings/key_names.hpp"
#include "support/level_files.hpp"
#include "support/output_capture.hpp"

using namespace velmora;
using velmora::testing::OutputCapture;
using velmora::testing::TemporaryFolder;
using velmora::testing::WorkingDirectory;

namespace {

class NullWindow final : public WindowActions {
  public:
    void requestClose() override { closeRequested = true; }
    void setPolygonLines(bool /*lines*/) override {}
    bool enterFullscreen() override {
        ++fullscreenEntries;
        return false;
    }
    void leaveFullscreen(std::int32_t /*x*/, std::int32_t /*y*/) override {}
    PointerPlace pointer() const override { return {}; }

    bool closeRequested = false;
    int fullscreenEntries = 0;
};

// Start planet under the target: straight up lands on the target.
const char* const straightUpWins =
    "0\n2\n"
    "1 30 0.2 0.5 1.0 640 100 0 0\n"
    "1 30 1.0 0.4 0.2 640 400 0 0\n"
    "0\n0\n";
// Nothing above the start planet: straight up leaves the screen at the top.
const char* const open =
    "0\n2\n"
    "1 30 0.2 0.5 1.0 640 100 0 0\n"
    "1 30 1.0 0.4 0.2 100 400 0 0\n"
    "0\n0\n";

// One event between two frames: a key going down, coming up, a repeat, or a tap (both).
struct Event {
    enum Kind { Down, Up, Repeat, Tap } kind;
    KeyCode key;
};
Event down(KeyCode key) {
    return {Event::Down, key};
}
Event up(KeyCode key) {
    return {Event::Up, key};
}
Event tap(KeyCode key) {
    return {Event::Tap, key};
}
Event repeat(KeyCode key) {
    return {Event::Repeat, key};
}

// The game works on the level, input and clock kept here. It is declared last, so it is destroyed
// before them, and TearDown also releases it first. levelCatalog and levelIndex live outside the
// fixture and would carry over into the next test if they were not reset.
struct PressedGame : ::testing::Test {
    TemporaryFolder folder;
    OutputCapture out;
    std::optional<WorkingDirectory> here;
    InputState input;
    Overlays overlays;
    KeyTranslation translation;
    NullWindow window;
    double now = 0.0;
    Level level;
    std::unique_ptr<Game> game;

    // Builds everything anew, so a test can call it once for each case. Only level a takes the
    // given text; b, c and d use straightUpWins. The folder must be entered before the catalog is
    // built, since the levels are read from there. A failed ASSERT in here leaves only this
    // function, not the calling test.
    void start(const char* first = straightUpWins) {
        for (const char* name : {"a", "b", "c", "d"}) {
            folder.write(std::string("levels/") + name + ".lvl",
                         name[0] == 'a' ? first : straightUpWins);
        }
        here.emplace(folder.path());
        levelCatalog = buildCatalog(loadAllLevels);
        levelIndex = 0;
        ASSERT_EQ(levelCatalog.size(), 4u);
        level = loadLevel(levelCatalog[0]);
        level.registerBodies();
        // The game reads its time from now, so its clock stands still until a test moves it.
        game = std::make_unique<Game>(level, input, [this] { return now; });
        // Drops what loading printed, so a later take() sees only output from play.
        out.take();
    }
    void TearDown() override {
        game.reset();
        levelCatalog.clear();
        levelIndex = 0;
    }

    // The level index and catalog size are read afresh for each event, because a handled N changes
    // the current level.
    void send(KeyCode key, Phase phase) {
        routeControl(translation, overlays, input, window, keyControl(key), phase,
                     {levelIndex, levelCatalog.size()});
    }
    // Delivers events in list order with no frame in between. A Tap passes both outer checks and
    // becomes a press followed at once by its release, so two Taps are two full presses, while a
    // Repeat never counts as a new key going down.
    void between(const std::vector<Event>& events) {
        for (const Event& e : events) {
            if (e.kind == Event::Down || e.kind == Event::Tap) {
                send(e.key, Phase::Press);
            }
            if (e.kind == Event::Repeat) {
                send(e.key, Phase::Repeat);
            }
            if (e.kind == Event::Up || e.kind == Event::Tap) {
                send(e.key, Phase::Release);
            }
        }
    }
    // One frame of the window loop, `seconds` after the last one: a slow machine's frame
    // carries many ticks.
    void frame(double seconds = 0.25) {
        now += seconds;
        game->beginFrame(now);
        game->handleRequests();
        advanceWorld(*game, overlays);
    }
    void frames(double seconds, double each = 0.25) {
        // The small tolerance stops rounding from adding a frame. With steps of 0.1, 32 additions
        // may end a hair under 3.2, and without it a 33rd frame would run. A span that is not a
        // multiple of the step is rounded up to a whole frame.
        for (double t = 0.0; t < seconds - 1e-9; t += each) {
            frame(each);
        }
    }
};

}  // namespace

TEST_F(PressedGame, EveryPressBetweenTwoFramesCountsWithItsOwnShift) {
    struct Case {
        const char* what;
        std::vector<Event> events;
        // The remaining fields are the state expected after the events: launch speed, launch
        // state, boxes placed, the current level's name and whether the world is paused.
        float speed;
        LaunchState state;
        std::size_t boxes;
        const char* level;
        bool paused;
    };
    constexpr KeyCode shift = KeyCode::LeftShift;
    // Each case starts from a speed of 2.0; a plain arrow press steps it by 0.5 and one with Shift
    // by 0.05. Up followed by Shift+Down thus gives 2.0 + 0.5 - 0.05 = 2.45, and Shift+Up followed
    // by a plain Up gives 2.55. The first Space asks for the launch and later ones place boxes, up
    // to three, so four and five Spaces end alike.
    const Case cases[] = {
        {"three Up taps",
         {tap(KeyCode::Up), tap(KeyCode::Up), tap(KeyCode::Up)},
         3.5f,
         LaunchState::Resting,
         0,
         "a",
         true},
        {"a Shift+Up chord let go before the frame",
         {down(shift), tap(KeyCode::Up), up(shift)},
         2.05f,
         LaunchState::Resting,
         0,
         "a",
         true},
        {"Up, then a Shift+Down chord",
         {tap(KeyCode::Up), down(shift), tap(KeyCode::Down), up(shift)},
         2.45f,
         LaunchState::Resting,
         0,
         "a",
         true},
        {"Shift let go between two Ups",
         {down(shift), tap(KeyCode::Up), up(shift), tap(KeyCode::Up)},
         2.55f,
         LaunchState::Resting,
         0,
         "a",
         true},
        {"Shift held down before and after Up and Down",
         {down(shift), tap(KeyCode::Down), tap(KeyCode::Down)},
         1.9f,
         LaunchState::Resting,
         0,
         "a",
         true},
        {"a held Up repeating",
         {down(KeyCode::Up), repeat(KeyCode::Up), repeat(KeyCode::Up), up(KeyCode::Up)},
         2.5f,
         LaunchState::Resting,
         0,
         "a",
         true},
        {"launch and two boxes",
         {tap(KeyCode::Space), tap(KeyCode::Space), tap(KeyCode::Space)},
         2.0f,
         LaunchState::LaunchRequested,
         2,
         "a",
         false},
        {"five Spaces: a launch and the three boxes",
         {tap(KeyCode::Space), tap(KeyCode::Space), tap(KeyCode::Space), tap(KeyCode::Space),
          tap(KeyCode::Space)},
         2.0f,
         LaunchState::LaunchRequested,
         3,
         "a",
         false},
        {"three N",
         {tap(KeyCode::N), tap(KeyCode::N), tap(KeyCode::N)},
         2.0f,
         LaunchState::Resting,
         0,
         "d",
         true},
        {"N then R restarts the new level",
         {tap(KeyCode::N), tap(KeyCode::R)},
         2.0f,
         LaunchState::Resting,
         0,
         "b",
         true},
        {"R then Space launches after the restart",
         {tap(KeyCode::R), tap(KeyCode::Space)},
         2.0f,
         LaunchState::LaunchRequested,
         0,
         "a",
         false},
        {"Space then R: the restart comes last",
         {tap(KeyCode::Space), tap(KeyCode::R)},
         2.0f,
         LaunchState::Resting,
         0,
         "a",
         true},
        {"Up, R, Up: the aim survives the restart",
         {tap(KeyCode::Up), tap(KeyCode::R), tap(KeyCode::Up)},
         3.0f,
         LaunchState::Resting,
         0,
         "a",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        between(c.events);
        // Only the requests: the launch tick would move the state on.
        now += 0.25;
        game->beginFrame(now);
        game->handleRequests();
        // Compared with a float tolerance because steps of 0.05 have no exact binary value.
        EXPECT_FLOAT_EQ(game->ship.launchSpeed, c.speed);
        EXPECT_EQ(game->ship.launchState, c.state);
        EXPECT_EQ(level.boxes.size(), c.boxes);
        EXPECT_EQ(level.name, c.level);
        EXPECT_EQ(input.paused, c.paused);
        EXPECT_TRUE(input.presses.empty()) << "each press is handled once";
        // Called by hand so that each case starts clean. gtest calls it once more after the test,
        // which is harmless on a null game and an empty catalog.
        TearDown();
        game.reset();
        here.reset();
        // The case that never lets go of Shift would otherwise make the next case's steps fine
        // ones.
        input = InputState{};
    }
}

TEST_F(PressedGame, UpPressesInFlightBoostOnceAndOnlyFromFlight) {
    start();
    between({tap(KeyCode::Space)});
    // A short frame is enough for the launch tick and leaves the ship in flight.
    frame(0.01);
    ASSERT_EQ(game->ship.launchState, LaunchState::Flying);
    // The first Up takes the boost, the second finds it used, and Down has nothing to do in
    // flight.
    between({tap(KeyCode::Up), tap(KeyCode::Up), tap(KeyCode::Down)});
    frame(0.01);
    EXPECT_EQ(game->ship.launchState, LaunchState::Boosted);
    EXPECT_TRUE(game->ship.boostUsed);
    EXPECT_EQ(game->ship.launchSpeed, 2.0f) << "Up and Down step the speed only while aiming";
    EXPECT_EQ(out.take(), "") << "no second boost is asked for";
}

// Runs a held Left through both kinds of reload, from flight and from aiming. The aim must come
// back exactly as it was and stay there while the key is still down, until a release and a new
// press free it.
TEST_F(PressedGame, AHeldArrowTurnsTheRestoredAimOnlyOncePressedAgain) {
    struct Case {
        const char* what;
        bool inFlight;
        KeyCode reloadKey;
    };
    const Case cases[] = {{"held in flight, R", true, KeyCode::R},
                          {"held in flight, N", true, KeyCode::N},
                          {"held while aiming, R", false, KeyCode::R},
                          {"held while aiming, N", false, KeyCode::N}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        if (c.inFlight) {
            between({tap(KeyCode::Space)});
            frame(0.01);
        }
        between({down(KeyCode::Left)});
        frames(0.5);
        const float aim = game->ship.launchAngle;
        if (!c.inFlight) {
            // The aim starts at half pi, straight up, and Left increases the angle. Ten steps is a
            // loose lower bound for half a second of holding, far beyond the single step of a tap.
            EXPECT_GT(aim, 1.5707964f + 10 * steeringStep) << "a hold turns the aim";
        }
        between({tap(c.reloadKey)});
        frames(1.0);
        ASSERT_EQ(game->ship.launchState, LaunchState::Resting);
        // Exact equality, since even one steering step in the second after the reload would be
        // wrong.
        EXPECT_EQ(game->ship.launchAngle, aim) << "still held from before the reload";
        // Let go and pressed again: a tap turns by one step, a hold turns on.
        between({up(KeyCode::Left), tap(KeyCode::Left)});
        frame();
        EXPECT_NEAR(game->ship.launchAngle, aim + steeringStep, 1e-5f);
        between({down(KeyCode::Left)});
        frames(0.5);
        EXPECT_GT(game->ship.launchAngle, aim + 10 * steeringStep);
        between({up(KeyCode::Left)});
        TearDown();
        game.reset();
        here.reset();
        input = InputState{};
    }
}

TEST_F(PressedGame, AnOpenOverlayKeepsTheGameKeysAndItsClock) {
    start(open);
    between({tap(KeyCode::Space)});
    frame(0.01);
    // Off screen for a second and a half of the attempt's clock.
    while (game->session.offScreenSinceTick == 0) {
        // Short frames keep the moment of leaving the screen known to within 0.1 s, which the
        // timing of the lost signal at the end of the test relies on.
        frame(0.1);
    }
    frames(1.5);
    const std::uint64_t ticks = game->session.flightTicks;
    const Vec2 position = game->ship.position;
    const float heading = game->ship.heading;

    between({tap(KeyCode::H), down(KeyCode::Left)});
    ASSERT_TRUE(overlays.keysShown);
    EXPECT_FALSE(input.rotateLeftHeld) << "the overlay takes Left";
    // A copy taken with the list already open; every key below must leave these settings as they
    // are.
    const InputState before = input;
    for (const KeyCode key :
         {KeyCode::Right, KeyCode::Up, KeyCode::Down, KeyCode::Space, KeyCode::N, KeyCode::R,
          KeyCode::P, KeyCode::T, KeyCode::O, KeyCode::C, KeyCode::G, KeyCode::D, KeyCode::W,
          KeyCode::RightBracket, KeyCode::Slash}) {
        // Covers all the ways a key can arrive: tapped, pressed and held, and repeating. The
        // release after the checks keeps a key from staying down into the next round.
        between({tap(key), down(key), repeat(key)});
        EXPECT_TRUE(input.presses.empty()) << keyName(key);
        EXPECT_EQ(input.paused, before.paused) << keyName(key);
        EXPECT_EQ(input.showField, before.showField) << keyName(key);
        EXPECT_EQ(input.timeScale, before.timeScale) << keyName(key);
        EXPECT_EQ(input.hudVisible, before.hudVisible) << keyName(key);
        EXPECT_EQ(input.rightTurns.presses, 0) << keyName(key);
        between({up(key)});
    }
    // A minute with the list open: the world, the attempt's clock and its off-screen
    // count all wait.
    frames(60.0);
    EXPECT_EQ(game->session.flightTicks, ticks);
    EXPECT_EQ(game->ship.position, position);
    EXPECT_EQ(game->ship.heading, heading);
    EXPECT_FALSE(game->session.gameOver);
    EXPECT_EQ(level.boxes.size(), 0u);
    // The window's own keys still act.
    between({tap(KeyCode::M), tap(KeyCode::F)});
    EXPECT_TRUE(input.muted);
    EXPECT_EQ(window.fullscreenEntries, 1);

    // Closed: the flight goes on as it was, from where it stood, and the signal is lost
    // after the three and a half seconds that were left.
    between({tap(KeyCode::H), up(KeyCode::Left)});
    EXPECT_FALSE(overlays.open());
    frame(0.1);
    EXPECT_GT(game->session.flightTicks, ticks);
    // One frame of 0.1 s may add at most 13 ticks. Catching up on the minute with the list open
    // would add about 600 times a frame's worth.
    EXPECT_LE(game->session.flightTicks, ticks + 13) << "no backlog of the time it was open";
    // The off-screen count is now about 1.5 + 0.1 + 3.2 = 4.8 s, still short of 5. The half second
    // after it brings the count to about 5.3 s and loses the signal.
    frames(3.2, 0.1);
    EXPECT_FALSE(game->session.gameOver);
    frames(0.5, 0.1);
    EXPECT_TRUE(game->session.signalLost);
    EXPECT_FALSE(input.paused) << "the world resumes as it was";
}

TEST_F(PressedGame, TheLevelSelectTakesItsKeysAndLetsNoneThrough) {
    start();
    between({down(KeyCode::Left)});
    frames(0.5);
    const float aim = game->ship.launchAngle;
    // The cursor goes 0, 1, stays at 1 for Space, then 0 and 1 again; R changes nothing. If Space
    // or R leaked through, it would show up in input.presses.
    between({tap(KeyCode::L), tap(KeyCode::Down), tap(KeyCode::Space), tap(KeyCode::Up),
             tap(KeyCode::Down), tap(KeyCode::R)});
    ASSERT_TRUE(overlays.levelSelectShown);
    EXPECT_EQ(overlays.cursor, 1u) << "Up and Down move through the list";
    EXPECT_TRUE(input.presses.empty());
    frames(1.0);
    EXPECT_EQ(game->ship.launchAngle, aim) << "the world stands still, the held arrow too";
    EXPECT_EQ(game->ship.launchSpeed, 2.0f);
    // Closed again with L, Left still held from before: it waits for a new press.
    between({tap(KeyCode::L)});
    frames(1.0);
    EXPECT_EQ(game->ship.launchAngle, aim);
    EXPECT_EQ(game->ship.launchState, LaunchState::Resting);
    // Still paused, so the Space tapped in the list did not launch the ship either.
    EXPECT_TRUE(input.paused);
    // Shift and releases pass: nothing is left held or fine that was let go meanwhile.
    between({tap(KeyCode::L), down(KeyCode::LeftShift), up(KeyCode::Left)});
    EXPECT_EQ(input.fineAdjust, 1);
    EXPECT_FALSE(input.rotateLeftHeld);
    // Escape is tapped with the level select still open and reaches the window as a close request.
    between({up(KeyCode::LeftShift), tap(KeyCode::Escape)});
    EXPECT_EQ(input.fineAdjust, 0);
    EXPECT_TRUE(window.closeRequested);
}
