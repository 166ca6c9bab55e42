// The ways around the keyboard's defaults: the pad's second layer under the right trigger
// from GLFW's gamepad state to actions (no pad device here: the state is made by hand, as
// the window system would report it), an action bound by pressing a control in the settings
// overlay, and the field an aim is typed into.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "app/hud/clear_lines.hpp"
#include "app/hud/guide_text.hpp"
#include "app/input/aim_field.hpp"
#include "app/input/gamepad_keys.hpp"
#include "app/input/key_routing.hpp"
#include "levels/level_reader.hpp"
#include "settings/binding_checks.hpp"
#include "settings/binding_rows.hpp"
#include "settings/key_names.hpp"
#include "support/font_measure.hpp"
#include "world/space_ship.hpp"
#include "world/units.hpp"

using namespace velmora;

namespace {

class StillWindow final : public WindowActions {
  public:
    void requestClose() override { closed = true; }
    void setPolygonLines(bool lines) override { wireframe = lines; }
    bool enterFullscreen() override { return true; }
    void leaveFullscreen(std::int32_t /*x*/, std::int32_t /*y*/) override {}
    PointerPlace pointer() const override { return {}; }
    bool closed = false;
    bool wireframe = false;
};

PadState padWith(std::initializer_list<PadButton> buttons, float rightTrigger = -1.0f) {
    PadState pad;
    for (const PadButton button : buttons) {
        pad.buttons[static_cast<std::size_t>(button)] = true;
    }
    pad.axes[static_cast<std::size_t>(PadAxis::RightTrigger)] = rightTrigger;
    return pad;
}

// The pad read and played through the game's edge, as the frame loop does.
struct PadPlay {
    Overlays overlays;
    InputState input;
    StillWindow window;
    GamepadKeys keys;
    KeyTranslation translation;
    void read(const PadState& pad) {
        for (const PadEvent& event : keys.update(pad, 0.0)) {
            routeControl(translation, overlays, input, window,
                         padControl(event.button, event.layered), event.phase, {0, 3});
        }
    }
    void tap(std::initializer_list<PadButton> buttons, float rightTrigger = -1.0f) {
        read(padWith(buttons, rightTrigger));
        read(padWith({}, rightTrigger));
    }
};

TEST(PadLayer, TheRightTriggerHeldGivesTheButtonsTheirSecondActions) {
    PadPlay play;
    // Held half-way: the layer. A gives the preview, not a launch.
    play.tap({PadButton::A}, 0.2f);
    EXPECT_TRUE(play.input.showTrajectory);
    EXPECT_TRUE(play.input.presses.empty()) << "no launch under the layer";
    play.tap({PadButton::B}, 0.2f);
    EXPECT_TRUE(play.input.showField);
    play.tap({PadButton::DpadUp}, 0.2f);
    EXPECT_EQ(play.input.timeScale, 2.0f);
    play.tap({PadButton::DpadDown}, 0.2f);
    play.tap({PadButton::DpadDown}, 0.2f);
    EXPECT_EQ(play.input.timeScale, 0.5f);
    play.tap({PadButton::Back}, 0.2f);
    EXPECT_TRUE(play.input.muted);
    play.tap({PadButton::X}, 0.2f);
    EXPECT_EQ(play.overlays.hintPresses, 1u);
    play.tap({PadButton::Y}, 0.2f);
    EXPECT_TRUE(play.overlays.ideaCardShown);
    play.tap({PadButton::RightThumb}, 0.2f);
    EXPECT_TRUE(play.window.wireframe);
    // A trigger let go to near its rest is off again; barely pressed it is not on.
    play.tap({PadButton::A}, -0.6f);
    ASSERT_EQ(play.input.presses.size(), 1u);
    EXPECT_EQ(play.input.presses[0].request, Request::LaunchOrFire);
    // Without the trigger, LS hides the text and RS moves to the next body's disc.
    play.tap({PadButton::LeftThumb});
    EXPECT_FALSE(play.input.hudVisible);
    play.tap({PadButton::RightThumb});
    EXPECT_EQ(play.input.nextDiscPresses, 1u);
    // Quit needs both hands.
    play.tap({PadButton::Guide});
    EXPECT_FALSE(play.window.closed);
    EXPECT_TRUE(play.overlays.keysShown) << "Guide alone: the keys list";
    play.tap({PadButton::Guide}, 0.9f);
    EXPECT_TRUE(play.window.closed);
}

TEST(PadLayer, AButtonWithoutASecondActionKeepsItsFirstUnderTheLayer) {
    PadPlay play;
    play.tap({PadButton::Start}, 0.5f);
    EXPECT_FALSE(play.input.windowed) << "RT+Start: fullscreen";
    // RT+A given away, RT+A is A again: the layer only adds actions.
    KeyBindings keys;
    keys.bindPad(KeyAction::Preview, padControl(PadButton::LeftThumb, true));
    play.translation = KeyTranslation(keys, [](KeyCode) { return std::nullopt; });
    play.tap({PadButton::A}, 0.5f);
    EXPECT_FALSE(play.input.showTrajectory);
    ASSERT_EQ(play.input.presses.size(), 1u);
    EXPECT_EQ(play.input.presses[0].request, Request::LaunchOrFire);
}

TEST(PadLayer, EveryActionOfTheGameIsOnThePadButTypingAndTheEditor) {
    const KeyBindings keys;
    for (const KeyActionInfo& info : keyActions()) {
        if (info.place != KeyPlace::Game || info.action == KeyAction::TypeAim ||
            info.action == KeyAction::Editor || info.action == KeyAction::Pick) {
            continue;
        }
        // The mouse's own: a drag's cancel and the wheel have the pad's d-pad beside them.
        if (info.meaning.empty() && info.joiner.empty() && info.action != KeyAction::Fine) {
            continue;
        }
        EXPECT_FALSE(keys.padNamesOf(info.action).empty()) << info.name;
    }
}

TEST(BindingByPressing, TheSettingsRowListensAndTheChecksAreTheFilesOrStricter) {
    Overlays overlays;
    InputState input;
    StillWindow window;
    KeyTranslation translation;
    overlays.settingsShown = true;
    const auto restartRow = std::ranges::find(bindableActions(), KeyAction::Restart);
    overlays.settingsCursor =
        settingRowCount + static_cast<std::size_t>(restartRow - bindableActions().begin());
    const auto play = [&](const Control& control, Phase phase) {
        routeControl(translation, overlays, input, window, control, phase, {0, 3});
    };
    // Enter on an action's row listens; the next press is the control, taken for the loop.
    play(keyControl(KeyCode::Enter), Phase::Press);
    play(keyControl(KeyCode::Enter), Phase::Release);
    EXPECT_TRUE(overlays.settingsListening);
    play(keyControl(KeyCode::K), Phase::Press);
    EXPECT_FALSE(overlays.settingsListening);
    EXPECT_EQ(overlays.settingsPressed, keyControl(KeyCode::K));
    EXPECT_TRUE(input.presses.empty()) << "K restarted nothing";
    // Escape leaves the row as it was and quits nothing.
    overlays.settingsPressed.reset();
    play(keyControl(KeyCode::Right), Phase::Press);
    EXPECT_TRUE(overlays.settingsListening);
    play(keyControl(KeyCode::Escape), Phase::Press);
    EXPECT_FALSE(overlays.settingsListening);
    EXPECT_FALSE(overlays.settingsPressed);
    EXPECT_FALSE(window.closed);

    struct Case {
        KeyAction action;
        Control control;
        // Empty: bound.
        std::string pressRefusal;
        // The file's check, where a default key gives way.
        std::string fileRefusal;
    };
    const std::vector<Case> cases{
        {KeyAction::Restart, keyControl(KeyCode::K), "", ""},
        {KeyAction::Restart, keyControl(KeyCode::R), "", ""},  // its own key again
        {KeyAction::Restart, keyControl(KeyCode::T), "T is already the key of preview", ""},
        {KeyAction::Restart, keyControl(KeyCode::Enter), "Enter chooses in the level select",
         "Enter chooses in the level select"},
        {KeyAction::Restart, padControl(PadButton::A), "A is already the button of launch", ""},
        {KeyAction::Restart, padControl(PadButton::A, true),
         "RT+A is already the button of preview", ""},
        {KeyAction::Restart, padControl(PadButton::Guide, true),
         "RT+Guide is already the button of quit", ""},
        {KeyAction::Restart, padControl(PadButton::RightBumper, false),
         "RB is already the button of settings", ""},
        {KeyAction::Editor, padControl(PadButton::Y, true), "RT+Y is already the button of idea",
         ""},
        {KeyAction::Editor, padControl(PadButton::DpadUp, false),
         "D-pad up is already the button of speed-up", ""},
        {KeyAction::Editor, padControl(PadButton::A, true), "RT+A is already the button of preview",
         ""},
        {KeyAction::Undo, padControl(PadButton::A), "the editor's actions take keys",
         "the editor's actions take keys"},
    };
    const KeyBindings keys;
    for (const Case& c : cases) {
        const bool pad = c.control.device == Device::Pad;
        const auto refusal = [&](BindingFrom from) {
            const auto said = pad ? padBindingRefusal(keys, c.action, c.control, from)
                                  : keyBindingRefusal(keys, c.action, c.control, from);
            return said.value_or("");
        };
        EXPECT_EQ(refusal(BindingFrom::Press), c.pressRefusal) << controlName(c.control);
        EXPECT_EQ(refusal(BindingFrom::File), c.fileRefusal) << controlName(c.control);
    }
}

TEST(BindingByPressing, APadButtonMovesAndItsNamesReadBack) {
    KeyBindings keys;
    keys.bindPad(KeyAction::Hint, padControl(PadButton::B, true));
    EXPECT_EQ(keys.padNamesOf(KeyAction::Hint), "RT+B");
    EXPECT_EQ(keys.padNamesOf(KeyAction::FieldView), "") << "taken from the field view";
    EXPECT_EQ(padControlNamed("rt+d-pad UP"), padControl(PadButton::DpadUp, true));
    EXPECT_EQ(padControlNamed("RT+"), std::nullopt);
    EXPECT_EQ(padControlNamed("LT+A"), std::nullopt);
}

TEST(AimField, TypedCharactersEnterSetsEscapeLeaves) {
    Overlays overlays;
    InputState input;
    StillWindow window;
    KeyTranslation translation;
    const auto play = [&](KeyCode key) {
        routeControl(translation, overlays, input, window, keyControl(key), Phase::Press, {0, 3});
        routeControl(translation, overlays, input, window, keyControl(key), Phase::Release, {0, 3});
    };
    play(KeyCode::Tab);
    ASSERT_TRUE(overlays.aimField);
    EXPECT_TRUE(overlays.open()) << "the world waits while the aim is typed";
    for (const char c : std::string("45.55 3")) {
        typeIntoAimField(overlays, static_cast<char32_t>(c));
    }
    // Digits typed are the field's: 4 and 5 are no keys of the game, nor is Space a launch.
    EXPECT_TRUE(input.presses.empty());
    play(KeyCode::Enter);
    ASSERT_TRUE(overlays.aimField);
    EXPECT_EQ(overlays.aimField->problem, "One decimal at most: the aim moves in tenths");
    play(KeyCode::Backspace);
    play(KeyCode::Backspace);
    play(KeyCode::Backspace);
    typeIntoAimField(overlays, U' ');
    typeIntoAimField(overlays, U'3');
    typeIntoAimField(overlays, U'\u00e9');  // not the field's
    EXPECT_EQ(overlays.aimField->typed, "45.5 3");
    play(KeyCode::Enter);
    EXPECT_FALSE(overlays.aimField);
    EXPECT_EQ(overlays.typedAim, (AimTenths{455, 30}));
    play(KeyCode::Tab);
    play(KeyCode::Escape);
    EXPECT_FALSE(overlays.aimField);
    EXPECT_FALSE(window.closed) << "Escape left the field, not the game";
}

}  // namespace

namespace {

TEST(LargeText, TheGuideLinesStandClearOfTheStartPlanetAndShipOnEveryShippedLevel) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(VELMORA_SOURCE_DIR) + "/levels")) {
        if (entry.path().extension() == ".lvl") {
            files.push_back(entry.path());
        }
    }
    ASSERT_EQ(files.size(), 15u);
    // The first aim's two lines, and with them the hint's and a settings line's.
    const std::vector<std::string> lines{
        firstAimHintText(KeyBindings{}), pausedHintText(KeyBindings{}), "Stuck? I: a hint",
        "Settings line 3: ui.panel-opacity = 500 is not allowed; "
        "use a whole number from 0 to 100 (percent) (line ignored)"};
    for (const auto& file : files) {
        std::ostringstream quiet;
        const Level level = readLevelFile(file.string(), quiet);
        const Planet& start = level.planets.at(0);
        for (int degrees = 0; degrees < 360; degrees += 30)
            for (const float size : {1.0f, 1.25f, 1.5f, 1.75f, 2.0f}) {
                // The ship resting on its planet, aimed every way.
                const Vec2 ship = start.position + (start.radius + restHeight) *
                                                       direction(static_cast<float>(degrees) *
                                                                 radiansPerDegreeFloat);
                const std::vector<BodyDisc> avoid{
                    startDisc(start.position.x, start.position.y, std::abs(start.radius)),
                    shipDisc(ship.x, ship.y)};
                const auto placed = layoutBottomLinesClear(lines, size, avoid, test_font::measure);
                for (const PlacedText& line : placed) {
                    const Rect box = textBox(line, test_font::measure);
                    EXPECT_FALSE(overlapsAnyDisc(box, avoid))
                        << file.stem() << " at " << size << ", aimed " << degrees << ": "
                        << line.text;
                    EXPECT_GE(box.x, 0.0f);
                    EXPECT_LE(box.x + box.width, screenWidth) << file.stem() << " " << line.text;
                    // Clear of the launch panel in the bottom left corner too.
                    const Rect launch = hudLaunchPanel(size);
                    EXPECT_TRUE(box.x >= launch.x + launch.width ||
                                box.y >= launch.y + launch.height)
                        << file.stem() << " at " << size;
                }
                if (size == 1.0f && degrees == 90) {
                    // At the game's own size and aim the first aim's lines stand where they
                    // always have.
                    const std::vector<std::string> firstAim(lines.begin(), lines.begin() + 2);
                    EXPECT_EQ(
                        layoutBottomLinesClear(firstAim, 1.0f, avoid, test_font::measure)[0].x,
                        layoutBottomLines(firstAim, 1.0f, test_font::measure)[0].x)
                        << file.stem();
                }
            }
    }
}

}  // namespace
