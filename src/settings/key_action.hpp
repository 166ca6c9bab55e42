// The one table of actions: every action a key, a mouse button or a pad button can give,
// in the game, in the level select and in the editor, with its name in the settings file,
// its own controls and the words the lists show for it. Everything that lists keys (the
// keys list, the editor's help, the README's tables) is made from this table.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "settings/control.hpp"

namespace velmora {

// In the order the keys list and the editor's help list them.
enum class KeyAction {
    AimLeft,
    AimRight,
    TypeAim,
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
    AuthorGhost,
    Hint,
    Idea,
    Pick,
    NextDisc,
    CancelAim,
    WheelSpeedUp,
    WheelSpeedDown,
    Hud,
    Fps,
    Wireframe,
    Fullscreen,
    Mute,
    Editor,
    Settings,
    Keys,
    Quit,
    Fine,
    Watch,
    Choose,
    CopyCode,
    PasteCode,
    CopyFlight,
    AddPlanet,
    AddMoon,
    AddBlackHole,
    AddPointMass,
    DeleteBody,
    NextColour,
    PreviousColour,
    MoonPlanet,
    MoonTurn,
    SwapStartTarget,
    EditValues,
    NudgeLeft,
    NudgeRight,
    NudgeUp,
    NudgeDown,
    SelectAll,
    CopyBodies,
    PasteBodies,
    Duplicate,
    Grid,
    ZoomIn,
    ZoomOut,
    FitView,
    PanView,
    Undo,
    Redo,
    Save,
    SaveAs,
    CopyLevelCode,
    TestFlight,
    FlyWidest,
    FoldPanels,
    EditorHelp,
    Leave,
};

inline constexpr std::size_t keyActionCount = static_cast<std::size_t>(KeyAction::Leave) + 1;

// Where an action's controls work: the game (everywhere but the editor), the level select
// while it is open (before the game's), or the editor. Controls of different places may
// be the same without a clash.
enum class KeyPlace { Game, LevelSelect, Editor };

struct KeyActionInfo {
    KeyAction action;
    // The name after "key." in the settings file.
    std::string_view name;
    KeyPlace place;
    // The controls when the settings file names none: keys and mouse buttons, then pad
    // buttons.
    std::vector<Control> defaults;
    // What the lists say the action does; an action without words is not listed on its own.
    std::string_view meaning;
    // Set: listed on the row of the action before, its keys after these words ("Left /
    // Right").
    std::string_view joiner;
};

// Every action, in the order of KeyAction.
const std::array<KeyActionInfo, keyActionCount>& keyActions();
const KeyActionInfo& keyActionInfo(KeyAction action);
std::optional<KeyAction> keyActionNamed(std::string_view name);

}  // namespace velmora
