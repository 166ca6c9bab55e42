// Which effect each event of the game calls for: the events themselves, and whole attempts
// played headless as the loop hands their events over.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <vector>

#include "app/play/sound_cues.hpp"
#include "levels/level_reader.hpp"
#include "rules/game.hpp"

using namespace velmora;

// Checks which effects soundCue and soundCues give for game events, first for events built by
// hand, then for those a real Game hands over. The HeardGame fixture steps the game on a clock the
// test sets, and its observer appends the cues of the events it receives to one list. Tests set
// input flags, advance by frames and compare that list, so both the effects and their order count.
TEST(SoundCues, EachEventItsEffectAndSomeNone) {
    using enum GameEventKind;
    struct Case {
        GameEventKind kind;
        // Empty for an event that stays silent.
        std::optional<Effect> cue;
    };
    const Case cases[] = {
        {Launched, Effect::Launch},       {Boosted, Effect::Boost},
        {BoxDropped, Effect::BoxDrop},    {BoxStuck, Effect::BoxStuck},
        {Won, Effect::LandingWon},        {Lost, Effect::LandingLost},
        {SignalLost, Effect::SignalLost}, {CountdownDigit, Effect::CountdownTick},
        {LevelLoaded, std::nullopt},      {BoxScored, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(soundCue({.kind = c.kind}), c.cue) << static_cast<int>(c.kind);
    }
}

TEST(SoundCues, SeveralEventsInTheOrderTheyHappen) {
    using enum GameEventKind;
    // Eight events give six effects: LevelLoaded and BoxScored drop out, while the two BoxStuck
    // events in a row stay two cues instead of merging.
    const GameEvents events{{.kind = LevelLoaded}, {.kind = Launched}, {.kind = BoxDropped},
                            {.kind = Boosted},     {.kind = BoxStuck}, {.kind = BoxStuck},
                            {.kind = BoxScored},   {.kind = Lost}};
    EXPECT_EQ(soundCues(events),
              (std::vector<Effect>{Effect::Launch, Effect::BoxDrop, Effect::Boost, Effect::BoxStuck,
                                   Effect::BoxStuck, Effect::LandingLost}));
}

namespace {

// Start planet under the target planet: straight up lands on the target.
const char* const straight =
    "0\n2\n"
    "1 30 0.2 0.5 1.0 640 100 0 0\n"
    "1 30 1.0 0.4 0.2 640 400 0 0\n"
    "0\n0\n";

// The loop's frame: the events of its requests, then of each tick.
struct HeardGame : ::testing::Test {
    void SetUp() override {
        std::ostringstream messages;
        level = parseLevel(straight, "levels/straight.lvl", messages);
        level.registerBodies();
        // The lambda reads now at every call, so assigning now is what moves the game's time.
        game = std::make_unique<Game>(level, input, [this] { return now; });
    }

    void frameAt(double t) {
        // Set before beginFrame, so that the clock and the time passed in agree for the whole
        // frame.
        now = t;
        game->beginFrame(t);
        game->handleRequests(listen);
        game->runDueTicks(listen);
    }
    void frame() { frameAt(now + 1.0 / 60.0); }
    const StepObserver listen = [this](const Game&, const GameEvents& events) {
        const std::vector<Effect> cues = soundCues(events);
        heard.insert(heard.end(), cues.begin(), cues.end());
    };

    InputState input;
    double now = 0.0;
    Level level;
    // Declared after input and level, so it is destroyed before them.
    std::unique_ptr<Game> game;
    std::vector<Effect> heard;
};

}  // namespace

TEST_F(HeardGame, AWonAttemptWithBoostAndBox) {
    frame();
    frame();
    EXPECT_TRUE(heard.empty());
    input.spacePressed = true;
    frame();
    // The same key drops a box once the ship is launched, so the flag is set again for a second
    // press.
    input.spacePressed = true;
    frame();
    input.upPressed = true;
    frame();
    ASSERT_EQ(heard, (std::vector<Effect>{Effect::Launch, Effect::BoxDrop, Effect::Boost}));
    // Game over alone may come while the box still falls, so the loop waits for both; 2000 frames
    // of 1/60 s cap it at about 33 seconds.
    for (int i = 0; i < 2000 && !(game->session.gameOver && level.boxes[0].stuck); ++i) {
        frame();
    }
    // The box falls back onto the start planet, the ship lands on the target, in either
    // order; each is heard once.
    ASSERT_EQ(heard.size(), 5u);
    EXPECT_TRUE(std::ranges::is_permutation(std::vector(heard.begin() + 3, heard.end()),
                                            std::vector{Effect::BoxStuck, Effect::LandingWon}));
    // A restart is silent.
    input.levelChangeRequested = true;
    input.restartRequested = true;
    frame();
    EXPECT_EQ(heard.size(), 5u);
}

TEST_F(HeardGame, OffScreenCountsDownEachSecondThenLosesTheSignal) {
    input.spacePressed = true;
    frame();
    // Drops the launch cue, leaving the list to the countdown alone.
    heard.clear();
    game->ship.position = {-100.0f, 360.0f};
    game->ship.velocity = {-1.0f, 0.0f};
    // Steps of 0.125 are exact in binary, so t reaches 6.5 without rounding drift. These 45 frames
    // must give just five ticks: one for each digit, not one for each frame.
    for (double t = 1.0; t <= 6.5; t += 0.125) {
        frameAt(t);
    }
    EXPECT_EQ(heard, (std::vector<Effect>{Effect::CountdownTick, Effect::CountdownTick,
                                          Effect::CountdownTick, Effect::CountdownTick,
                                          Effect::CountdownTick, Effect::SignalLost}));
}
