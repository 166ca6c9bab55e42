/*
 * Checks the texts, panel sizes, banner and countdown of the HUD, first through the free functions
 * that compute them and then through Hud::update on a real Game. The update reads the game, its
 * input and its level, fills the HUD's lines and writes the countdown back into the session.
 * Further tests run each aim and speed of the grid through the display, and try distances too
 * large to print.
 */
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>

#include "app/hud/assist_drawing.hpp"
#include "app/hud/hud.hpp"
#include "app/hud/hud_text.hpp"
#include "levels/level_reader.hpp"
#include "rules/aim_grid.hpp"
#include "rules/game.hpp"
#include "world/constants.hpp"
#include "world/space_ship.hpp"

using namespace velmora;

// These results all fit cutting off the last five characters, which turns six decimals into one:
// 2.999999 becomes 2.9, five characters leave nothing, and a shorter text comes back whole.
TEST(HudNumbers, CutToOneDecimalDropsDigitsWithoutRounding) {
    EXPECT_EQ(cutToOneDecimal("90.010000"), "90.0");
    EXPECT_EQ(cutToOneDecimal("3.000000"), "3.0");
    EXPECT_EQ(cutToOneDecimal("2.999999"), "2.9");
    EXPECT_EQ(cutToOneDecimal("1234"), "1234");
    EXPECT_EQ(cutToOneDecimal("12345"), "");
    EXPECT_EQ(printFixed(0.25), "0.250000");
    EXPECT_EQ(printFixed(-1.5), "-1.500000");
    // Past the short buffer: 1e60 is a hair below in binary, 60 digits and six decimals.
    EXPECT_EQ(printFixed(1e60).size(), 67u);
    EXPECT_EQ(printFixed(1e60).substr(60), ".000000");
}

// Angles come in as radians and are shown in degrees. As the digits are cut and not rounded, a
// small amount is added first; without it, an angle a hair under 90 would read 89.9.
TEST(HudNumbers, LaunchAngle) {
    struct Case {
        float launchAngle;
        const char* shown;
    };
    const Case cases[] = {
        {quarterTurn, "Launch angle: 90.0"},
        {89.99999f / 57.29578f, "Launch angle: 90.0"},
        {0.0f, "Launch angle: 0.0"},
        {fullTurn - steeringStep, "Launch angle: 359.0"},
        // Within 0.01 degrees below a full turn: the nudge reaches 360.0, shown as 0.0.
        {fullTurn - 0.0001f, "Launch angle: 0.0"},
        {quarterTurn + fineSteeringStep, "Launch angle: 90.1"},
        {quarterTurn - fineSteeringStep, "Launch angle: 89.9"},
        {3.1415927f, "Launch angle: 180.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(launchAngleText(c.launchAngle), c.shown) << c.launchAngle;
    }
}

// The shown value is twice the speed less 1, so 2.5 reads 4.0. A speed of 2.05 is stored slightly
// below that value and still has to read 3.1, not 3.0.
TEST(HudNumbers, LaunchSpeedOnTheOneToSevenScale) {
    EXPECT_EQ(launchSpeedText(2.0f), "Launch speed:  3.0");
    EXPECT_EQ(launchSpeedText(4.0f), "Launch speed:  7.0");
    EXPECT_EQ(launchSpeedText(1.0f), "Launch speed:  1.0");
    EXPECT_EQ(launchSpeedText(2.0f + 0.05f), "Launch speed:  3.1");
    EXPECT_EQ(launchSpeedText(2.5f), "Launch speed:  4.0");
}

TEST(HudNumbers, PlainLines) {
    EXPECT_EQ(levelText("alpha"), "Level: alpha");
    EXPECT_EQ(scoreText(0), "Score: 0");
    // The largest 32-bit unsigned value; a signed conversion on the way would print -1.
    EXPECT_EQ(scoreText(4294967295u), "Score: 4294967295");
    EXPECT_EQ(fpsText(0), "FPS: 0");
    EXPECT_EQ(fpsText(-3), "FPS: -3");
}

// While the second argument is above 0 the speed is shown, even when paused. At 0 the line says
// Paused or stays empty.
TEST(HudNumbers, StatusLine) {
    EXPECT_EQ(statusText(0.25f, 2, false), "Speed: 0.25x");
    EXPECT_EQ(statusText(0.5f, 1, true), "Speed: 0.50x");
    EXPECT_EQ(statusText(1.0f, 2, true), "Speed: 1.00x");
    EXPECT_EQ(statusText(2.0f, 2, false), "Speed: 2.00x");
    EXPECT_EQ(statusText(4.0f, 1, false), "Speed: 4.00x");
    EXPECT_EQ(statusText(2.0f, 0, true), "Paused");
    EXPECT_EQ(statusText(2.0f, 0, false), "");
}

// The level panel is 142 wide plus 9 for each character of the name, so 5 characters give 187. It
// is 60 high plus 30 for each optional line and grows upwards, which keeps its lower edge at 713:
// 653 + 60, 623 + 90 and 593 + 120.
TEST(HudLayout, Panels) {
    EXPECT_EQ(launchPanel(), (Rect{5.0f, 3.0f, 258.0f, 60.0f}));
    // At start: paused, no FPS, so one optional line: 90 high, from 623 to 713.
    EXPECT_EQ(levelPanel(5, false, true), (Rect{5.0f, 623.0f, 187.0f, 90.0f}));
    EXPECT_EQ(levelPanel(10, false, false), (Rect{5.0f, 653.0f, 232.0f, 60.0f}));
    EXPECT_EQ(levelPanel(10, true, false), (Rect{5.0f, 623.0f, 232.0f, 90.0f}));
    EXPECT_EQ(levelPanel(10, true, true), (Rect{5.0f, 593.0f, 232.0f, 120.0f}));
    EXPECT_EQ(levelPanel(0, false, false).width, 142.0f);
    EXPECT_EQ(statusLineY(false), 630.0f);
    EXPECT_EQ(statusLineY(true), 600.0f);
}

// The flags are added one after another and not reset, which tests their rank: a win outranks a
// lost signal, and that outranks a plain loss.
TEST(HudBanner, EndOfAttempt) {
    GameSession session;
    EXPECT_FALSE(bannerFor(session).has_value());
    session.gameOver = true;
    EXPECT_EQ(bannerFor(session), (Banner{"You lost", 533.0f}));
    session.signalLost = true;
    EXPECT_EQ(bannerFor(session), (Banner{"Signal lost", 496.0f}));
    session.won = true;
    EXPECT_EQ(bannerFor(session), (Banner{"You won", 528.0f}));
}

// The digit is the whole part of 6 less the seconds off screen: 1.2 leaves 4.8 and shows 4.
// Results outside 1 to 5 fall back to 5, as 5.001 does with 0.999 left. Each digit has its own
// offset.
TEST(HudCountdown, DigitsAndOffsets) {
    struct Case {
        double offScreenSeconds;
        Countdown expected;
    };
    const Case cases[] = {
        {0.0, {5, 3}},  // 6.0 is outside 1 to 5
        {0.5, {5, 3}},  {1.2, {4, 2}},   {2.5, {3, 2}}, {3.99, {2, 0}},  {4.5, {1, 10}},
        {5.0, {1, 10}}, {5.001, {5, 3}}, {9.0, {5, 3}}, {-0.01, {5, 3}}, {1e300, {5, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(countdownAfter(c.offScreenSeconds), c.expected) << c.offScreenSeconds << " s";
    }
}

// Every aim and speed a player can set reads on the HUD as the very digits the level
// tool takes for the same shot.
TEST(HudNumbers, EveryGridAimShowsItsOwnDigits) {
    // Built from whole numbers, so the expected text has no floating-point error of its own: 905
    // gives 90.5.
    const auto tenths = [](int value) {
        return std::to_string(value / 10) + "." + std::to_string(value % 10);
    };
    for (int angle = 0; angle < aimTenthsPerTurn; ++angle) {
        // An assertion, so the first wrong angle ends the test instead of filling the log with
        // thousands of failures.
        ASSERT_EQ(launchAngleText(launchAngleFor(angle / 10.0)), "Launch angle: " + tenths(angle));
    }
    // Both ends of the range can be set by a player, so both are included.
    for (int speed = minSpeedTenths; speed <= maxSpeedTenths; ++speed) {
        ASSERT_EQ(launchSpeedText(launchSpeedFor(speed / 10.0)), "Launch speed:  " + tenths(speed));
    }
}

namespace {

// The numbers stand on one line here, which the parser takes just as well as separate lines. The
// path matters too: the level takes its name, hudtest, from it.
Level twoPlanetLevel() {
    std::ostringstream messages;
    Level level = parseLevel("0 2 10 30 0.2 0.5 1 640 200 0 0 100 30 1 0.4 0.2 640 500 0 0 0 0",
                             "levels/hudtest.lvl", messages);
    level.registerBodies();
    return level;
}

}  // namespace

TEST(HudUpdate, ShowsTheStartOfAGame) {
    Level level = twoPlanetLevel();
    InputState input;
    // The clock stands still at 0, so no time passes between the steps of a test. The game works
    // on this level and input directly, so both have to outlive it.
    Game game(level, input, [] { return 0.0; });
    Hud hud;
    hud.update(game);
    EXPECT_EQ(hud.launchAngleLine, "Launch angle: 90.0");
    EXPECT_EQ(hud.launchSpeedLine, "Launch speed:  3.0");
    EXPECT_EQ(hud.levelLine, "Level: hudtest");
    EXPECT_EQ(hud.scoreLine, "Score: 0");
    EXPECT_EQ(hud.fpsLine, "FPS: 0");
    EXPECT_EQ(hud.statusLine, "Paused");
    EXPECT_EQ(hud.textColor, Vec3(0.5f, 0.8f, 0.2f));
}

TEST(HudUpdate, WritesTheCountdownOnlyWhileOffScreenAndNotOver) {
    Level level = twoPlanetLevel();
    InputState input;
    Game game(level, input, [] { return 0.0; });
    Hud hud;
    hud.update(game);
    EXPECT_EQ(game.session.countdownDigit, 0);
    EXPECT_EQ(game.session.countdownOffset, 0);

    game.session.offScreenSinceTick = 10;
    // At 120 ticks a second this is 3.5 seconds off screen, which leaves 2.5 of 6 and shows the
    // digit 2 with offset 0.
    game.session.flightTicks = 10 + 3 * 120 + 60;
    hud.update(game);
    EXPECT_EQ(game.session.countdownDigit, 2);
    EXPECT_EQ(game.session.countdownOffset, 0);

    game.session.gameOver = true;
    // One second more would bring the digit down to 1, so the 2 that remains proves that nothing
    // was written after the end.
    game.session.flightTicks += 120;
    hud.update(game);
    EXPECT_EQ(game.session.countdownDigit, 2) << "the banner replaces the countdown";

    // The values are changed after the game was made, and the next update has to pick them up.
    // With the indicator above 0, the speed replaces the word Paused.
    input.speedIndicatorSeconds = 1;
    input.timeScale = 0.5f;
    game.ship.launchSpeed = 2.05f;
    level.score = 200;
    hud.update(game);
    EXPECT_EQ(hud.statusLine, "Speed: 0.50x");
    EXPECT_EQ(hud.launchSpeedLine, "Launch speed:  3.1");
    EXPECT_EQ(hud.scoreLine, "Score: 200");
}

// The locator's distance is the ship's, however far a mass flung it: never a number that
// overflowed.
TEST(LocatorText, FarIsFar) {
    // The table ends with a value that is not a number because comparing it with any limit gives
    // false, so a plain test for too large would let it through.
    const std::pair<float, std::string> table[] = {
        {0.0f, "0 away"},
        {12.4f, "12 away"},
        {999999.0f, "999999 away"},
        {1.0e30f, "far"},
        {std::numeric_limits<float>::infinity(), "far"},
        {std::numeric_limits<float>::quiet_NaN(), "far"},
    };
    for (const auto& [distance, text] : table) {
        EXPECT_EQ(velmora::locatorText(distance, false, 0), text) << distance;
    }
    // The seconds are added after the distance, and they are shown for a ship too far away to
    // measure as well.
    EXPECT_EQ(velmora::locatorText(1.0e30f, true, 3), "far   3 s");
}
