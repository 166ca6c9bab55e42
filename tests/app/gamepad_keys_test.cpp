// The gamepad read as the game's own keys: edges only, a stick that does not chatter,
// the fine shoulder ahead of the step it makes fine, and every pad action reaching the
// game through the same routing as the keyboard.
#include <gtest/gtest.h>

#include <GLFW/glfw3.h>

#include "app/input/gamepad_keys.hpp"
#include "app/input/key_routing.hpp"
#include "app/platform/gamepad.hpp"

using namespace velmora;

namespace {

PadState padWith(std::initializer_list<PadButton> buttons) {
    PadState pad;
    for (const PadButton button : buttons) {
        pad.buttons[static_cast<std::size_t>(button)] = true;
    }
    return pad;
}

PadState stick(float x, float y) {
    PadState pad;
    pad.axes[static_cast<std::size_t>(PadAxis::LeftX)] = x;
    pad.axes[static_cast<std::size_t>(PadAxis::LeftY)] = y;
    return pad;
}

TEST(GamepadKeys, EachButtonIsOneOfTheGamesKeys) {
    using enum PadButton;
    const std::vector<std::pair<PadButton, int>> buttons{
        {A, GLFW_KEY_SPACE},       {X, GLFW_KEY_UP},          {B, GLFW_KEY_R},
        {Y, GLFW_KEY_N},           {Start, GLFW_KEY_P},       {Back, GLFW_KEY_L},
        {RightBumper, GLFW_KEY_S}, {DpadLeft, GLFW_KEY_LEFT}, {DpadRight, GLFW_KEY_RIGHT},
        {DpadUp, GLFW_KEY_UP},     {DpadDown, GLFW_KEY_DOWN}, {LeftBumper, GLFW_KEY_LEFT_SHIFT},
    };
    for (const auto& [button, key] : buttons) {
        GamepadKeys keys;
        EXPECT_EQ(keys.update(padWith({button}), false, 0.0),
                  (std::vector<PadKeyEvent>{{key, PadKeyAction::Press}}))
            << static_cast<int>(button);
        EXPECT_TRUE(keys.update(padWith({button}), false, 0.0).empty()) << "held: no new press";
        EXPECT_EQ(keys.update(PadState{}, false, 0.0),
                  (std::vector<PadKeyEvent>{{key, PadKeyAction::Release}}));
    }
    // Guide and the thumbs stay free.
    GamepadKeys keys;
    EXPECT_TRUE(keys.update(padWith({Guide, LeftThumb, RightThumb}), false, 0.0).empty());
}

TEST(GamepadKeys, AChoosesInTheLevelSelectAndLetsGoOfTheKeyItPressed) {
    GamepadKeys keys;
    EXPECT_EQ(keys.update(padWith({PadButton::A}), true, 0.0),
              (std::vector<PadKeyEvent>{{GLFW_KEY_ENTER, PadKeyAction::Press}}));
    // The select closed while A was down: A's release is still Enter's.
    EXPECT_EQ(keys.update(PadState{}, false, 0.0),
              (std::vector<PadKeyEvent>{{GLFW_KEY_ENTER, PadKeyAction::Release}}));
}

TEST(GamepadKeys, TheStickPushesPastHalfAndLetsGoBelowAThird) {
    GamepadKeys keys;
    struct Reading {
        float x;
        float y;
        std::vector<PadKeyEvent> events;
    };
    const std::vector<Reading> readings{
        {-0.4f, 0.0f, {}},
        {-0.6f, 0.0f, {{GLFW_KEY_LEFT, PadKeyAction::Press}}},
        {-0.4f, 0.0f, {}},  // held between the marks
        {-0.2f, 0.0f, {{GLFW_KEY_LEFT, PadKeyAction::Release}}},
        {0.9f, 0.0f, {{GLFW_KEY_RIGHT, PadKeyAction::Press}}},
        {0.0f,
         -0.8f,
         {{GLFW_KEY_UP, PadKeyAction::Press}, {GLFW_KEY_RIGHT, PadKeyAction::Release}}},
        {0.0f, 0.8f, {{GLFW_KEY_DOWN, PadKeyAction::Press}, {GLFW_KEY_UP, PadKeyAction::Release}}},
    };
    for (const Reading& reading : readings) {
        EXPECT_EQ(keys.update(stick(reading.x, reading.y), false, 0.0), reading.events)
            << reading.x << ' ' << reading.y;
    }
    EXPECT_EQ(keys.releaseAll(),
              (std::vector<PadKeyEvent>{{GLFW_KEY_DOWN, PadKeyAction::Release}}));
    EXPECT_TRUE(keys.releaseAll().empty());
}

TEST(GamepadKeys, AHeldDirectionRepeatsAsAKeyDoesAndButtonsDoNot) {
    GamepadKeys keys;
    const PadState down = padWith({PadButton::DpadDown, PadButton::A});
    const std::vector<std::pair<double, std::vector<PadKeyEvent>>> readings{
        {1.0, {{GLFW_KEY_SPACE, PadKeyAction::Press}, {GLFW_KEY_DOWN, PadKeyAction::Press}}},
        {1.3, {}},
        {1.4, {{GLFW_KEY_DOWN, PadKeyAction::Repeat}}},
        {1.45, {}},
        {2.5, {{GLFW_KEY_DOWN, PadKeyAction::Repeat}}},  // one a reading, however late
        {2.6, {{GLFW_KEY_DOWN, PadKeyAction::Repeat}}},
    };
    for (const auto& [seconds, events] : readings) {
        EXPECT_EQ(keys.update(down, false, seconds), events) << seconds;
    }
}

class PadWindow final : public WindowActions {
  public:
    void requestClose() override {}
    void setPolygonLines(bool /*lines*/) override {}
    bool enterFullscreen() override { return false; }
    void leaveFullscreen(std::int32_t /*x*/, std::int32_t /*y*/) override {}
};

TEST(GamepadKeys, TapsAndHoldsReachTheGameAsTheKeyboardsDo) {
    Overlays overlays;
    InputState input;
    PadWindow window;
    GamepadKeys keys;
    const auto play = [&](const PadState& pad) {
        for (const PadKeyEvent& event : keys.update(pad, overlays.levelSelectShown, 0.0)) {
            routeKey(overlays, input, window, event.key, windowKeyAction(event.action), 0, 3);
        }
    };
    // A tap of the d-pad with the fine trigger half down, both in one reading.
    PadState fineRight = padWith({PadButton::DpadRight});
    fineRight.axes[static_cast<std::size_t>(PadAxis::LeftTrigger)] = 0.5f;
    play(fineRight);
    EXPECT_TRUE(input.rotateRightHeld);
    play(PadState{});
    EXPECT_FALSE(input.rotateRightHeld);
    EXPECT_EQ(input.rightTurns.presses, 1u);
    EXPECT_TRUE(input.rightTurns.fine);
    EXPECT_EQ(input.fineAdjust, 0);

    // Launch, boost and restart: counted presses in order.
    play(padWith({PadButton::A}));
    play(PadState{});
    play(padWith({PadButton::X}));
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
    play(padWith({PadButton::DpadDown}));
    play(PadState{});
    play(padWith({PadButton::A}));
    play(PadState{});
    EXPECT_EQ(overlays.chosenLevel, 1u);
    EXPECT_EQ(input.presses.size(), 3u) << "nothing reached the game under the overlays";
}

}  // namespace
