/*
 * Keeps one table of actions with their settings names and default keys, and finds rows in it by
 * action or by name. The lookup by action uses the enum value as the row index, while the lookup
 * by name searches the rows. The table is built on the first call and shared by reference from
 * then on.
 */
#include "settings/key_action.hpp"

#include <algorithm>

#include "settings/key_names.hpp"

namespace velmora {

const std::array<KeyActionInfo, keyActionCount>& keyActions() {
    using namespace key_code;
    using enum KeyAction;
    // Rows must stand in the order of KeyAction, since keyActionInfo does not check the row it
    // gets: SpeedDown has the value 3 and reads the fourth row. A missing row would still compile
    // and leave an empty one at the end. W may appear twice because Wireframe and Watch differ in
    // place.
    static const std::array<KeyActionInfo, keyActionCount> actions{{
        {AimLeft, "aim-left", KeyPlace::Game, {left}},
        {AimRight, "aim-right", KeyPlace::Game, {right}},
        {SpeedUp, "speed-up", KeyPlace::Game, {up}},
        {SpeedDown, "speed-down", KeyPlace::Game, {down}},
        {Launch, "launch", KeyPlace::Game, {space}},
        {Pause, "pause", KeyPlace::Game, {letter('P')}},
        {Faster, "faster", KeyPlace::Game, {rightBracket}},
        {Slower, "slower", KeyPlace::Game, {slash}},
        {Restart, "restart", KeyPlace::Game, {letter('R')}},
        {NextLevel, "next-level", KeyPlace::Game, {letter('N')}},
        {LevelSelect, "level-select", KeyPlace::Game, {letter('L')}},
        {Preview, "preview", KeyPlace::Game, {letter('T')}},
        {FieldView, "field-view", KeyPlace::Game, {letter('O')}},
        {CentreOfMass, "centre-of-mass", KeyPlace::Game, {letter('C')}},
        {Trail, "trail", KeyPlace::Game, {letter('V')}},
        {Ghost, "ghost", KeyPlace::Game, {letter('B')}},
        {Hint, "hint", KeyPlace::Game, {letter('I')}},
        {Hud, "hud", KeyPlace::Game, {letter('G')}},
        {Fps, "fps", KeyPlace::Game, {letter('D')}},
        {Wireframe, "wireframe", KeyPlace::Game, {letter('W')}},
        {Fullscreen, "fullscreen", KeyPlace::Game, {letter('F')}},
        {Mute, "mute", KeyPlace::Game, {letter('M')}},
        {Keys, "keys", KeyPlace::Game, {letter('H'), f1}},
        {Editor, "editor", KeyPlace::Game, {letter('E')}},
        {Settings, "settings", KeyPlace::Game, {letter('S')}},
        {Quit, "quit", KeyPlace::Game, {escape}},
        {Watch, "watch", KeyPlace::LevelSelect, {letter('W')}},
    }};
    return actions;
}

const KeyActionInfo& keyActionInfo(KeyAction action) {
    return keyActions()[static_cast<std::size_t>(action)];
}

// The match is exact and case-sensitive, without the "key." prefix: "aim-left" gives AimLeft,
// "Aim-Left" gives nothing.
std::optional<KeyAction> keyActionNamed(std::string_view name) {
    const auto& actions = keyActions();
    const auto found = std::ranges::find(actions, name, &KeyActionInfo::name);
    if (found == actions.end()) {
        return std::nullopt;
    }
    return found->action;
}

}  // namespace velmora
