// The gamepad read as buttons: edges only, a stick that does not chatter, the fine
// shoulder ahead of the step it makes fine, and every pad action reaching the game
// through the same edge and routing as the keyboard.
#include <gtest/gtest.h>

#include "app/input/gamepad_keys.hpp"
#include "app/input/key_routing.hpp"

using namespace velmora;

namespace {

// The value of a button is its index in the array; buttons that are not named keep their default
// state.
PadState padWith(std::initializer_list<PadButton> buttons) {
    PadState pad;
    for (const PadButton button : buttons) {
        pad.buttons[static_cast<std::size_t>(button)] = true;
    }
    return pad;
}

// Sets the left stick alone. A negative x is left and a negative y is up, as the expected events
// show.
PadState stick(float x, float y) {
    PadState pad;
    pad.axes[static_cast<std::size_t>(PadAxis::LeftX)] = x;
    pad.axes[static_cast<std::size_t>(PadAxis::LeftY)] = y;
    return pad;
}

// The cast relies on the buttons being numbered from 0 without gaps. The second reading comes
// after only 0.1 seconds, too soon for a direction to repeat.
TEST(GamepadKeys, EachButtonIsHeldAndLetGoOnItsEdgesOnly) {
    for (std::size_t i = 0; i < padButtonCount; ++i) {
        const auto button = static_cast<PadButton>(i);
        GamepadKeys keys;
        EXPECT_EQ(keys.update(padWith({button}), 0.0),
                  (std::vector<PadEvent>{{button, Phase::Press}}))
            << i;
        EXPECT_TRUE(keys.update(padWith({button}), 0.1).empty()) << "held: no new press";
        EXPECT_EQ(keys.update(PadState{}, 0.2), (std::vector<PadEvent>{{button, Phase::Release}}));
    }
}

// The stick gives the same events as the d-pad. One GamepadKeys takes all the readings in order,
// because a reading's meaning depends on the last: -0.4 presses nothing from rest but keeps left
// held after -0.6.
TEST(GamepadKeys, TheStickPushesPastHalfAndLetsGoBelowAThird) {
    using enum PadButton;
    GamepadKeys keys;
    struct Reading {
        float x;
        float y;
        std::vector<PadEvent> events;
    };
    // Within one reading a press may come before a release: going from right to up reports DpadUp
    // first and then lets DpadRight go.
    const std::vector<Reading> readings{
        {-0.4f, 0.0f, {}},
        {-0.6f, 0.0f, {{DpadLeft, Phase::Press}}},
        {-0.4f, 0.0f, {}},  // held between the marks
        {-0.2f, 0.0f, {{DpadLeft, Phase::Release}}},
        {0.9f, 0.0f, {{DpadRight, Phase::Press}}},
        {0.0f, -0.8f, {{DpadUp, Phase::Press}, {DpadRight, Phase::Release}}},
        {0.0f, 0.8f, {{DpadUp, Phase::Release}, {DpadDown, Phase::Press}}},
    };
    for (const Reading& reading : readings) {
        EXPECT_EQ(keys.update(stick(reading.x, reading.y), 0.0), reading.events)
            << reading.x << ' ' << reading.y;
    }
    // Whatever is still held is let go and forgotten, so a second call has nothing to report.
    EXPECT_EQ(keys.releaseAll(), (std::vector<PadEvent>{{DpadDown, Phase::Release}}));
    EXPECT_TRUE(keys.releaseAll().empty());
}

// The direction first repeats 0.4 seconds after its press, while A, held just as long, stays
// silent. The gap from 1.45 to 2.5 gives one repeat, not a burst to catch up.
TEST(GamepadKeys, AHeldDirectionRepeatsAsAKeyDoesAndButtonsDoNot) {
    using enum PadButton;
    GamepadKeys keys;
    const PadState down = padWith({DpadDown, A});
    const std::vector<std::pair<double, std::vector<PadEvent>>> readings{
        {1.0, {{A, Phase::Press}, {DpadDown, Phase::Press}}},
        {1.3, {}},
        {1.4, {{DpadDown, Phase::Repeat}}},
        {1.45, {}},
        {2.5, {{DpadDown, Phase::Repeat}}},  // one a reading, however late
        {2.6, {{DpadDown, Phase::Repeat}}},
    };
    for (const auto& [seconds, events] : readings) {
        EXPECT_EQ(keys.update(down, seconds), events) << seconds;
    }
}

// The route needs a window, but nothing is checked on it, so its calls do nothing and fullscreen
// is reported as refused.
class PadWindow final : public WindowActions {
  public:
    void requestClose() override {}
    void setPolygonLines(bool /*lines*/) override {}
    bool enterFullscreen() override { return false; }
    void leaveFullscreen(std::int32_t /*x*/, std::int32_t /*y*/) override {}
    PointerPlace pointer() const override { return {}; }
};

// One state is carried through the whole test, so each part depends on the ones before it, down to
// the final count of presses.
TEST(GamepadKeys, TapsAndHoldsReachTheGameAsTheKeyboardsDo) {
    Overlays overlays;
    InputState input;
    PadWindow window;
    GamepadKeys keys;
    KeyTranslation translation;
    // The time stays at 0, so no held direction repeats and the events come from edges alone.
    const auto play = [&](const PadState& pad) {
        for (const PadEvent& event : keys.update(pad, 0.0)) {
            routeControl(translation, overlays, input, window, padControl(event.button),
                         event.phase, {0, 3});
        }
    };
    // A tap of the d-pad with the fine trigger half down, both in one reading.
    PadState fineRight = padWith({PadButton::DpadRight});
    // Half down already counts as held. The trigger has to be handled before the direction in the
    // same reading, or the tap would be a full step and not marked fine.
    fineRight.axes[static_cast<std::size_t>(PadAxis::LeftTrigger)] = 0.5f;
    play(fineRight);
    EXPECT_TRUE(input.rotateRightHeld);
    play(PadState{});
    EXPECT_FALSE(input.rotateRightHeld);
    EXPECT_EQ(input.rightTurns.presses, 1u);
    EXPECT_TRUE(input.rightTurns.fine);
    // The count of held fine controls is back at 0, so the trigger's release was delivered too.
    EXPECT_EQ(input.fineAdjust, 0);

    // Launch, boost and restart: counted presses in order.
    play(padWith({PadButton::A}));
    play(PadState{});
    play(padWith({PadButton::X}));
    // X stays down while B is added, so only B is new: the three taps make three requests, not
    // four.
    play(padWith({PadButton::X, PadButton::B}));
    play(PadState{});
    ASSERT_EQ(input.presses.size(), 3u);
    EXPECT_EQ(input.presses[0].request, Request::LaunchOrFire);
    EXPECT_EQ(input.presses[1].request, Request::SpeedUp);
    EXPECT_EQ(input.presses[2].request, Request::Restart);

    // Pause, the settings and the level select with a choice in it.
    const bool paused = input.paused;
    play(padWith({PadButton::Start}));
    play(PadState{});
    EXPECT_NE(input.paused, paused);
    play(padWith({PadButton::RightBumper}));
    play(PadState{});
    EXPECT_TRUE(overlays.settingsShown);
    play(padWith({PadButton::Back}));
    play(PadState{});
    EXPECT_TRUE(overlays.levelSelectShown);
    // Moves the choice from level 0 to level 1, where the same button would turn the launch aim in
    // the game.
    play(padWith({PadButton::DpadDown}));
    play(PadState{});
    // The button that launched the ship earlier now chooses the level, so the count of requests
    // stays at 3.
    play(padWith({PadButton::A}));
    play(PadState{});
    EXPECT_EQ(overlays.chosenLevel, 1u);
    EXPECT_EQ(input.presses.size(), 3u) << "nothing reached the game under the overlays";
}

}  // namespace
