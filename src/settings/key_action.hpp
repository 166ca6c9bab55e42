// The actions a player can give a key of their own in the settings file, with the keys
// they have when the file names none.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

enum class KeyAction {
    AimLeft,
    AimRight,
    SpeedUp,
    SpeedDown,
    Launch,
    Pause,
    Faster,
    Slower,
    Restart,
    NextLevel,
    LevelSelect,
    Preview,
    FieldView,
    CentreOfMass,
    Trail,
    Ghost,
    Hint,
    Hud,
    Fps,
    Wireframe,
    Fullscreen,
    Mute,
    Keys,
    Editor,
    Settings,
    Quit,
    Watch,
};

inline constexpr std::size_t keyActionCount = static_cast<std::size_t>(KeyAction::Watch) + 1;

// Where an action's key works: everywhere in the game, or only while the level select is
// open (its keys may then be the same as the game's without a clash).
enum class KeyPlace { Game, LevelSelect };

struct KeyActionInfo {
    KeyAction action;
    // The name after "key." in the settings file.
    std::string_view name;
    KeyPlace place;
    // Key codes (the window system's numbering) when the file names no key.
    std::vector<int> defaults;
};

// Every action in the order the keys overlay lists them.
const std::array<KeyActionInfo, keyActionCount>& keyActions();
const KeyActionInfo& keyActionInfo(KeyAction action);
std::optional<KeyAction> keyActionNamed(std::string_view name);

}  // namespace velmora
