/*
 * Sends key events through KeyTranslation into handleAction and checks what they leave in an
 * InputState and what they ask of the window. The fixture joins the three parts: the fake window
 * records requests and reports its moves back into the same InputState, so a switch to fullscreen
 * and back runs the full circle. State carries over from one press to the next within a test, so
 * the order of the calls matters. The mouse tests call recordClick directly to check how window
 * pixels become positions on the 1280 x 720 screen, and the last test runs the translation alone
 * with keys chosen in the settings.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/input/key_table.hpp"
#include "app/input/key_translation.hpp"
#include "settings/key_names.hpp"
#include "settings/settings_reader.hpp"

using namespace velmora;

namespace {

// Records what the key table asked of the window; a window switch reports moves the
// way the window system does, through the window-position handler.
class FakeWindow final : public WindowActions {
  public:
    explicit FakeWindow(InputState& input) : input(input) {}

    void requestClose() override { closeRequested = true; }
    void setPolygonLines(bool lines) override { polygonLines.push_back(lines); }
    bool enterFullscreen() override {
        // Counted before the monitor is looked at, so a refused attempt shows in the count too.
        ++fullscreenEntries;
        if (!hasMonitor) {
            return false;
        }
        // The move is reported from inside the call, before the caller learns that the switch
        // succeeded.
        handleWindowPos(input, 0, 0);
        return true;
    }
    PointerPlace pointer() const override { return pointerAt; }
    void leaveFullscreen(std::int32_t x, std::int32_t y) override {
        leftTo.push_back({x, y});
        // The system reports an intermediate position, then the final one.
        handleWindowPos(input, 7, 7);
        handleWindowPos(input, x, y);
    }

    InputState& input;
    PointerPlace pointerAt;
    bool hasMonitor = true;
    bool closeRequested = false;
    // The calls are kept in order rather than as a last value, so a needless extra call would
    // show.
    std::vector<bool> polygonLines;
    int fullscreenEntries = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> leftTo;
};

// GoogleTest builds a new fixture for each test, so the input state and the window's records start
// from their defaults every time.
class KeyTable : public ::testing::Test {
  protected:
    void play(KeyCode key, Phase phase) {
        // A key without an action in play translates to nothing, and then neither the input state
        // nor the window is touched.
        if (const auto event = translation.translate(keyControl(key), phase, gamePlace)) {
            handleAction(input, window, *event);
        }
    }
    void press(KeyCode key) { play(key, Phase::Press); }
    void release(KeyCode key) { play(key, Phase::Release); }
    void repeat(KeyCode key) { play(key, Phase::Repeat); }

    KeyTranslation translation;

    InputState input;
    // Members are built in the order they are declared and destroyed in reverse, so input has to
    // stand before the window that keeps a reference to it.
    FakeWindow window{input};
};

}  // namespace

TEST_F(KeyTable, TogglesFlipOnEachPress) {
    struct Toggle {
        KeyCode key;
        // A pointer to member lets one loop check a different flag for each key.
        bool InputState::*field;
        bool initial;
    };
    const Toggle toggles[] = {
        {KeyCode::G, &InputState::hudVisible, true},
        {KeyCode::T, &InputState::showTrajectory, false},
        {KeyCode::C, &InputState::showCenterOfMass, false},
        {KeyCode::O, &InputState::showField, false},
        {KeyCode::D, &InputState::showFps, false},
        {KeyCode::P, &InputState::paused, true},
        {KeyCode::M, &InputState::muted, false},
    };
    for (const Toggle& toggle : toggles) {
        SCOPED_TRACE(keyName(toggle.key));
        // The starting value is checked first: the HUD and the pause begin switched on, the others
        // off.
        EXPECT_EQ(input.*toggle.field, toggle.initial);
        press(toggle.key);
        EXPECT_EQ(input.*toggle.field, !toggle.initial);
        // Only a press may flip the flag; if the release or a repeat did as well, the value would
        // be back at its start or flicker while the key is held.
        release(toggle.key);
        repeat(toggle.key);
        EXPECT_EQ(input.*toggle.field, !toggle.initial);
        press(toggle.key);
        EXPECT_EQ(input.*toggle.field, toggle.initial);
    }
}

TEST_F(KeyTable, RequestsAndHeldKeys) {
    // Each press is kept, in order, with Shift as it was when the key went down.
    press(KeyCode::Space);
    press(KeyCode::Up);
    press(KeyCode::RightShift);
    press(KeyCode::Up);
    release(KeyCode::RightShift);
    press(KeyCode::Down);
    press(KeyCode::N);
    press(KeyCode::R);
    // Six entries from eight key events: pressing and releasing Shift adds none of its own, and
    // only the Up pressed between the two carries true.
    const std::vector<RequestPress> expected{
        {Request::LaunchOrFire, false}, {Request::SpeedUp, false},   {Request::SpeedUp, true},
        {Request::SpeedDown, false},    {Request::NextLevel, false}, {Request::Restart, false}};
    EXPECT_EQ(input.presses, expected);
    EXPECT_FALSE(input.spacePressed || input.upPressed || input.downPressed ||
                 input.levelChangeRequested || input.restartRequested)
        << "the flags are left to whatever drives the game without keys";

    press(KeyCode::Left);
    press(KeyCode::Right);
    EXPECT_TRUE(input.rotateLeftHeld);
    EXPECT_TRUE(input.rotateRightHeld);
    // The repeat must neither end the hold nor add a turn; the release right after it clears the
    // left flag and leaves the right one alone.
    repeat(KeyCode::Left);
    release(KeyCode::Left);
    EXPECT_FALSE(input.rotateLeftHeld);
    EXPECT_TRUE(input.rotateRightHeld);
    release(KeyCode::Right);
    EXPECT_FALSE(input.rotateRightHeld);
    // Each press owes one step even when released before a tick, with the fine flag of
    // the moment it was pressed; a repeat owes nothing.
    EXPECT_EQ(input.leftTurns.presses, 1);
    EXPECT_EQ(input.rightTurns.presses, 1);
    EXPECT_FALSE(input.leftTurns.fine);
    press(KeyCode::LeftShift);
    press(KeyCode::Left);
    release(KeyCode::Left);
    release(KeyCode::LeftShift);
    // The count goes on from the first press to 2, while fine now tells of the latest press and
    // stays true although Shift is up again.
    EXPECT_EQ(input.leftTurns.presses, 2);
    EXPECT_TRUE(input.leftTurns.fine);

    EXPECT_FALSE(window.closeRequested);
    press(KeyCode::Escape);
    EXPECT_TRUE(window.closeRequested);
}

TEST_F(KeyTable, RepeatsAndUnknownKeysChangeNothing) {
    const InputState before = input;
    // Each of these keys does something when pressed, in the input state or at the window, so a
    // repeat let through would show in one of the checks below.
    for (const KeyCode key : {KeyCode::Space, KeyCode::Up, KeyCode::G, KeyCode::RightBracket,
                              KeyCode::LeftShift, KeyCode::W, KeyCode::F, KeyCode::Escape}) {
        repeat(key);
    }
    press(KeyCode::Q);
    // Enter chooses in a list but has no action in play.
    press(KeyCode::Enter);
    release(KeyCode::Space);
    EXPECT_TRUE(input.presses.empty());
    EXPECT_EQ(input.hudVisible, before.hudVisible);
    EXPECT_EQ(input.timeScale, before.timeScale);
    EXPECT_EQ(input.fineAdjust, 0);
    EXPECT_FALSE(input.wireframe);
    EXPECT_TRUE(input.windowed);
    EXPECT_FALSE(window.closeRequested);
    EXPECT_TRUE(window.polygonLines.empty());
    EXPECT_EQ(window.fullscreenEntries, 0);
}

TEST_F(KeyTable, ShiftCountsHeldKeysNeverBelowZero) {
    // A Shift released whose press came before the window had focus.
    release(KeyCode::RightShift);
    // With no press to match, the count stays at 0 instead of falling to -1.
    EXPECT_EQ(input.fineAdjust, 0);
    EXPECT_FALSE(input.fine());

    press(KeyCode::LeftShift);
    press(KeyCode::RightShift);
    EXPECT_EQ(input.fineAdjust, 2);
    release(KeyCode::LeftShift);
    // One of two Shifts is still down, count 1, so fine adjustment goes on; a plain flag would
    // have been cleared by the first release.
    EXPECT_TRUE(input.fine());
    release(KeyCode::RightShift);
    release(KeyCode::RightShift);
    EXPECT_EQ(input.fineAdjust, 0);
    press(KeyCode::RightShift);
    // The extra release before this press was dropped at 0. Had it been counted, the press would
    // only lead from -1 to 0 and Shift would seem to be up.
    EXPECT_EQ(input.fineAdjust, 1);
}

TEST_F(KeyTable, FiveTimeScalesAndNoStepBeyond) {
    struct Scale {
        float timeScale;
        float tickRate;
    };
    // The tick rate is 120 times the scale, so 4 gives 480 and 0.25 gives 30. Play starts at scale
    // 1, which is why two steps up reach the top.
    const Scale faster[] = {{2.0f, 240.0f}, {4.0f, 480.0f}};
    for (const Scale& scale : faster) {
        // Cleared before each press, so that the 2 seconds found afterwards come from this step
        // and not from the one before.
        input.speedIndicatorSeconds = 0;
        press(KeyCode::RightBracket);
        EXPECT_EQ(input.timeScale, scale.timeScale);
        EXPECT_EQ(input.tickRate, scale.tickRate);
        EXPECT_EQ(input.tickInterval, 1.0f / scale.tickRate);
        EXPECT_EQ(input.speedIndicatorSeconds, 2);
    }
    input.speedIndicatorSeconds = 0;
    press(KeyCode::RightBracket);
    EXPECT_EQ(input.timeScale, 4.0f);
    EXPECT_EQ(input.tickRate, 480.0f);
    EXPECT_EQ(input.speedIndicatorSeconds, 0) << "a refused step shows no speed line";

    // From the top, four steps down pass through the starting scale to the lowest one.
    const Scale slower[] = {{2.0f, 240.0f}, {1.0f, 120.0f}, {0.5f, 60.0f}, {0.25f, 30.0f}};
    for (const Scale& scale : slower) {
        input.speedIndicatorSeconds = 0;
        press(KeyCode::Slash);
        EXPECT_EQ(input.timeScale, scale.timeScale);
        EXPECT_EQ(input.tickRate, scale.tickRate);
        EXPECT_EQ(input.tickInterval, 1.0f / scale.tickRate);
        EXPECT_EQ(input.speedIndicatorSeconds, 2);
    }
    input.speedIndicatorSeconds = 0;
    press(KeyCode::Slash);
    EXPECT_EQ(input.timeScale, 0.25f);
    EXPECT_EQ(input.tickInterval, 1.0f / 30.0f);
    EXPECT_EQ(input.speedIndicatorSeconds, 0);
}

TEST_F(KeyTable, WireframeSwitchesPolygonModeAtOnce) {
    press(KeyCode::W);
    EXPECT_TRUE(input.wireframe);
    press(KeyCode::W);
    EXPECT_FALSE(input.wireframe);
    // Each press reaches the window with the new value, once, in step with the flag.
    EXPECT_EQ(window.polygonLines, (std::vector<bool>{true, false}));
}

TEST_F(KeyTable, FullscreenRoundTripKeepsTheWindowedPosition) {
    // While windowed, reported positions are stored; this one is what the way back from fullscreen
    // has to return to.
    handleWindowPos(input, 120, 80);
    EXPECT_EQ(input.windowX, 120);
    EXPECT_EQ(input.windowY, 80);

    press(KeyCode::F);
    EXPECT_FALSE(input.windowed);
    EXPECT_EQ(window.fullscreenEntries, 1);
    // The switch reported (0, 0); it must not count as the windowed position.
    EXPECT_EQ(input.windowX, 120);
    EXPECT_EQ(input.windowY, 80);

    press(KeyCode::F);
    EXPECT_TRUE(input.windowed);
    ASSERT_EQ(window.leftTo.size(), 1u);
    EXPECT_EQ(window.leftTo[0], (std::pair<std::int32_t, std::int32_t>{120, 80}));
    // Leaving makes the window report (7, 7) first and (120, 80) after it, so the stored position
    // has to end at the final report.
    EXPECT_EQ(input.windowX, 120);
    EXPECT_EQ(input.windowY, 80);

    // Windowed again: moves are followed.
    handleWindowPos(input, 300, 200);
    EXPECT_EQ(input.windowX, 300);
    EXPECT_EQ(input.windowY, 200);
}

TEST_F(KeyTable, FullscreenWithoutMonitorStaysWindowed) {
    window.hasMonitor = false;
    press(KeyCode::F);
    EXPECT_EQ(window.fullscreenEntries, 1);
    EXPECT_TRUE(input.windowed);
    EXPECT_TRUE(window.leftTo.empty());
    // The move is followed, which shows that the refused switch did not leave the state treating
    // the window as fullscreen.
    handleWindowPos(input, 40, 50);
    EXPECT_EQ(input.windowX, 40);
}

TEST(MouseClick, ScalesWindowCoordinatesToTheVirtualScreen) {
    struct Case {
        double cursorX, cursorY;
        int width, height;
        double clickX, clickY;
    };
    // These windows have the playfield's 16:9 shape, so there are no bands and only the scale
    // counts: 960 * 1280 / 1920 = 640 and 540 * 720 / 1080 = 360.
    const Case cases[] = {
        {960.0, 540.0, 1920, 1080, 640.0, 360.0},  // centre of a fullscreen window
        {640.0, 360.0, 1280, 720, 640.0, 360.0},     {0.0, 0.0, 1920, 1080, 0.0, 0.0},
        {1920.0, 1080.0, 1920, 1080, 1280.0, 720.0}, {100.0, 700.0, 1280, 720, 100.0, 700.0},
    };
    for (const Case& c : cases) {
        InputState input;
        recordClick(input, c.cursorX, c.cursorY, c.width, c.height);
        EXPECT_TRUE(input.clickPending);
        // A tolerance is needed because a factor such as 1280 / 1920 has no exact binary value.
        EXPECT_NEAR(input.clickX, c.clickX, 1e-4);
        EXPECT_NEAR(input.clickY, c.clickY, 1e-4);
    }
}

TEST(MouseClick, FactorsAreSinglePrecision) {
    InputState input;
    // 1366 x 768 is a shade wider than the playfield, which covers 1365 x 768 of it.
    recordClick(input, 1000.0, 1000.0, 1366, 768);
    // Compared exactly: the factor is rounded to float first and the product taken in double. No
    // offset appears, since the one spare pixel, halved in whole numbers, gives a band of 0.
    EXPECT_EQ(input.clickX, 1000.0 * static_cast<double>(1280.0f / 1365.0f));
    EXPECT_EQ(input.clickY, 1000.0 * static_cast<double>(720.0f / 768.0f));
}

TEST(MouseClick, FollowsThePlayfieldInAWindowOfAnotherShape) {
    struct Case {
        double cursorX, cursorY;
        int width, height;
        double clickX, clickY;
    };
    // 900 x 700: the playfield is 900 x 506, 97 pixels below the top edge; 2000 x 720:
    // 1280 x 720, 360 pixels right of the left edge.
    const Case cases[] = {
        {450.0, 350.0, 900, 700, 640.0, 360.0},
        {0.0, 97.0, 900, 700, 0.0, 0.0},
        {900.0, 603.0, 900, 700, 1280.0, 720.0},
        {360.0, 0.0, 2000, 720, 0.0, 0.0},
        {1000.0, 360.0, 2000, 720, 640.0, 360.0},
        {100.0, 50.0, 2000, 720, -260.0, 50.0},  // in the dark band: outside the screen
    };
    for (const Case& c : cases) {
        InputState input;
        recordClick(input, c.cursorX, c.cursorY, c.width, c.height);
        EXPECT_TRUE(input.clickPending);
        EXPECT_NEAR(input.clickX, c.clickX, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(input.clickY, c.clickY, 1e-3) << c.width << "x" << c.height;
    }
}

// With the aim on A and D and Left given to restart, the arrows aim no more in play, but in
// a list they still move and change as in any menu; the player's own keys work there too.
TEST(KeyTranslation, ListsAnswerToTheArrowsBesideThePlayersKeys) {
    using enum velmora::KeyAction;
    using velmora::KeyCode;
    std::vector<std::string> messages;
    const velmora::KeyBindings chosen =
        velmora::readSettings("key.aim-left = A\nkey.aim-right = D\nkey.restart = Left\n", messages)
            .keys;
    // A refused line would leave a message, and the cases below would then be testing other
    // bindings than intended.
    ASSERT_TRUE(messages.empty());
    // The function maps each printed key to itself, so the keyboard layout has no influence here.
    velmora::KeyTranslation keys(chosen, [](KeyCode printed) { return std::optional(printed); });
    struct Case {
        KeyCode key;
        bool menu;
        std::optional<velmora::KeyAction> action;
    };
    // Left shows the difference: it restarts in play, as the settings say, but aims left in a
    // list. Right has lost its action in play to D and regains it only in a list.
    for (const Case& c : {Case{KeyCode::Left, false, Restart}, Case{KeyCode::Right, false, {}},
                          Case{KeyCode::A, false, AimLeft}, Case{KeyCode::Left, true, AimLeft},
                          Case{KeyCode::Right, true, AimRight}, Case{KeyCode::Up, true, SpeedUp},
                          Case{KeyCode::Enter, true, Choose}, Case{KeyCode::A, true, AimLeft},
                          Case{KeyCode::D, true, AimRight}}) {
        const auto event = keys.translate(velmora::keyControl(c.key), velmora::Phase::Press,
                                          velmora::gamePlace, c.menu);
        EXPECT_EQ(event ? std::optional(event->action) : std::nullopt, c.action)
            << static_cast<int>(c.key) << (c.menu ? " in a list" : " in play");
        // Each key is let go under the same menu flag before the next case, as Left, Right and A
        // are pressed again later in the other mode.
        keys.translate(velmora::keyControl(c.key), velmora::Phase::Release, velmora::gamePlace,
                       c.menu);
    }
}
