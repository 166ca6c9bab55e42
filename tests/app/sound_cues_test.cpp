// Which effect each change of the game calls for: the change itself, and whole attempts
// played headless with the loop's two looks per frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "app/play/sound_cues.hpp"
#include "levels/level_reader.hpp"
#include "rules/game.hpp"

using namespace velmora;

namespace {

GameLook flying() {
    return {.launchState = LaunchState::Flying};
}

}  // namespace

TEST(SoundCues, EachChangeItsEffect) {
    struct Case {
        const char* what;
        GameLook before;
        GameLook after;
        std::vector<Effect> cues;
    };
    const GameLook resting;
    GameLook requested{.launchState = LaunchState::LaunchRequested};
    GameLook boosted{.launchState = LaunchState::Boosted, .boostUsed = true};
    GameLook oneBox = flying();
    oneBox.boxes = 1;
    GameLook twoBoxes = flying();
    twoBoxes.boxes = 2;
    GameLook stuck = oneBox;
    stuck.stuckBoxes = 1;
    GameLook threeStuck{.launchState = LaunchState::Landed, .boxes = 3, .stuckBoxes = 3};
    GameLook won{.launchState = LaunchState::Landed, .gameOver = true, .won = true};
    GameLook lost{.launchState = LaunchState::Landed, .gameOver = true};
    GameLook signalLost{.launchState = LaunchState::Flying, .gameOver = true, .signalLost = true};
    GameLook five = flying();
    five.countdownDigit = 5;
    GameLook four = flying();
    four.countdownDigit = 4;
    GameLook landedFromRest{.launchState = LaunchState::Landed};

    const Case cases[] = {
        {"launch request", resting, requested, {Effect::Launch}},
        {"launch and its tick in one frame", resting, flying(), {Effect::Launch}},
        {"restart and launch in one frame", signalLost, requested, {Effect::Launch}},
        {"launch tick", requested, flying(), {}},
        {"boost", flying(), boosted, {Effect::Boost}},
        {"box dropped", oneBox, twoBoxes, {Effect::BoxDrop}},
        {"box sticks", oneBox, stuck, {Effect::BoxStuck}},
        {"reload clears the boxes", threeStuck, resting, {}},
        {"won", flying(), won, {Effect::LandingWon}},
        {"lost", flying(), lost, {Effect::LandingLost}},
        {"signal lost", five, signalLost, {Effect::SignalLost}},
        {"reload after the end", won, resting, {}},
        {"still over", won, won, {}},
        {"countdown appears", flying(), five, {Effect::CountdownTick}},
        {"same second", five, five, {}},
        {"next second", five, four, {Effect::CountdownTick}},
        {"back on screen", four, flying(), {}},
        {"launched and crashed between looks", resting, landedFromRest, {Effect::Launch}},
        {"nothing changed", resting, resting, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(soundCues(c.before, c.after), c.cues);
    }
}

TEST(SoundCues, SeveralChangesInTheOrderTheyHappen) {
    GameLook after{.launchState = LaunchState::Landed,
                   .boostUsed = true,
                   .boxes = 1,
                   .stuckBoxes = 1,
                   .gameOver = true};
    EXPECT_EQ(soundCues(GameLook{}, after),
              (std::vector<Effect>{Effect::Launch, Effect::Boost, Effect::BoxDrop, Effect::BoxStuck,
                                   Effect::LandingLost}));
}

namespace {

// Start planet under the target planet: straight up lands on the target.
const char* const straight =
    "0\n2\n"
    "1 30 0.2 0.5 1.0 640 100 0 0\n"
    "1 30 1.0 0.4 0.2 640 400 0 0\n"
    "0\n0\n";

// The loop's frame with a look after the requests and one after each tick.
struct HeardGame : ::testing::Test {
    void SetUp() override {
        std::ostringstream messages;
        level = parseLevel(straight, "levels/straight.lvl", messages);
        level.registerBodies();
        game = std::make_unique<Game>(level, input, [this] { return now; });
        last = lookAt(*game);
    }

    void frameAt(double t) {
        now = t;
        game->beginFrame(t);
        game->handleRequests();
        listen();
        game->runDueTicks([this](const Game&) { listen(); });
    }
    void frame() { frameAt(now + 1.0 / 60.0); }
    void listen() {
        const GameLook look = lookAt(*game);
        const std::vector<Effect> cues = soundCues(last, look);
        heard.insert(heard.end(), cues.begin(), cues.end());
        last = look;
    }

    InputState input;
    double now = 0.0;
    Level level;
    std::unique_ptr<Game> game;
    GameLook last;
    std::vector<Effect> heard;
};

}  // namespace

TEST_F(HeardGame, AWonAttemptWithBoostAndBox) {
    frame();
    frame();
    EXPECT_TRUE(heard.empty());
    input.spacePressed = true;
    frame();
    input.spacePressed = true;
    frame();
    input.upPressed = true;
    frame();
    ASSERT_EQ(heard, (std::vector<Effect>{Effect::Launch, Effect::BoxDrop, Effect::Boost}));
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
    heard.clear();
    game->ship.position = {-100.0f, 360.0f};
    game->ship.velocity = {-1.0f, 0.0f};
    for (double t = 1.0; t <= 6.5; t += 0.125) {
        frameAt(t);
    }
    EXPECT_EQ(heard, (std::vector<Effect>{Effect::CountdownTick, Effect::CountdownTick,
                                          Effect::CountdownTick, Effect::CountdownTick,
                                          Effect::CountdownTick, Effect::SignalLost}));
}
