/*
 * Holds the table that gives each action its place, settings name, default controls and list
 * words, and offers two ways into it. keyActionInfo uses the action's number as an index, while
 * keyActionNamed searches by settings name. KeyBindings copies the defaults when it is made and
 * walks the table again to turn a press into an action; keyListRows walks it to build the rows the
 * player reads. The order of the entries therefore matters to all of them.
 */
#include "settings/key_action.hpp"

#include <algorithm>

namespace velmora {

// The table is built on the first call and kept for the rest of the run, so a caller may hold on
// to a reference to an entry. It cannot be constexpr like the tables of key names, since each
// entry owns a vector of controls.
const std::array<KeyActionInfo, keyActionCount>& keyActions() {
    using enum KeyAction;
    // The `using enum` above brings in LevelSelect and Editor as actions, so those bare words in
    // the table mean the action; the places go by these constants instead.
    constexpr KeyPlace game = KeyPlace::Game;
    constexpr KeyPlace select = KeyPlace::LevelSelect;
    constexpr KeyPlace editor = KeyPlace::Editor;
    using K = KeyCode;
    using P = PadButton;
    // With neither flag set, the key answers in the game and the level select whatever is held,
    // unless an entry with Ctrl claims the press first. In the editor it needs Ctrl up.
    const auto key = [](KeyCode code) { return keyControl(code); };
    // Lets one key serve twice in a place: in the game C shows the centre of mass and Ctrl+C
    // copies the flight. KeyBindings::actionOf tries the exact Ctrl state first, so neither entry
    // hides the other, whatever their order here.
    const auto ctrl = [](KeyCode code) { return keyControl(code, true); };
    // Kept apart from the Ctrl entry of the same key by Shift alone: in the editor Ctrl+Z is undo
    // and Ctrl+Shift+Z redo.
    const auto ctrlShift = [](KeyCode code) { return keyControl(code, true, true); };
    // The first layer answers only while the right trigger is up: A launches, RT+A gives the
    // preview.
    const auto pad = [](PadButton button) { return padControl(button); };
    // With the right trigger held: the pad's second layer.
    const auto rt = [](PadButton button) { return padControl(button, true); };
    // Entries must stand in KeyAction's order, because keyActionInfo indexes by number: two
    // swapped entries would still compile, and each action would get the other's keys. Nor does
    // the array's size catch a left-out entry; the last one would just be filled with empty
    // values. Within one place a control may stand only once, or the later entry is never reached.
    // A joiner hangs an entry on the row before it: AimLeft, AimRight and TypeAim read "Left /
    // Right / Tab", and "D-pad left / D-pad right / -" for the pad.
    static const std::array<KeyActionInfo, keyActionCount> actions{{
        {AimLeft,
         "aim-left",
         game,
         {key(K::Left), pad(P::DpadLeft)},
         "aim (Shift: fine steps) / type aim and speed",
         {}},
        {AimRight, "aim-right", game, {key(K::Right), pad(P::DpadRight)}, {}, " / "},
        // On the aim's row. Typing needs the keyboard: no pad button.
        {TypeAim, "type-aim", game, {key(K::Tab)}, {}, " / "},
        {SpeedUp,
         "speed-up",
         game,
         {key(K::Up), pad(P::DpadUp), pad(P::X)},
         "launch speed; in flight Up fires the boost",
         {}},
        {SpeedDown, "speed-down", game, {key(K::Down), pad(P::DpadDown)}, {}, " / "},
        {Launch, "launch", game, {key(K::Space), pad(P::A)}, "launch; in flight, drop a box", {}},
        {Pause, "pause", game, {key(K::P), pad(P::Start)}, "pause / resume", {}},
        {Faster,
         "faster",
         game,
         {key(K::RightBracket), rt(P::DpadUp)},
         "double / halve the game speed",
         {}},
        {Slower, "slower", game, {key(K::Slash), rt(P::DpadDown)}, {}, " and "},
        {Restart, "restart", game, {key(K::R), pad(P::B)}, "restart the level", {}},
        {NextLevel, "next-level", game, {key(K::N), pad(P::Y)}, "next level", {}},
        {LevelSelect, "level-select", game, {key(K::L), pad(P::Back)}, "level select", {}},
        {Preview,
         "preview",
         game,
         {key(K::T), rt(P::A)},
         "trajectory preview (off on each new level)",
         {}},
        {FieldView, "field-view", game, {key(K::O), rt(P::B)}, "gravity-field view", {}},
        {CentreOfMass,
         "centre-of-mass",
         game,
         {key(K::C), rt(P::DpadLeft)},
         "centre-of-mass marker",
         {}},
        {Trail, "trail", game, {key(K::V), rt(P::DpadRight)}, "trail of the last flight", {}},
        {Ghost,
         "ghost",
         game,
         {key(K::B), rt(P::LeftBumper)},
         "ghosts: your best win / the author's shot",
         {}},
        // On the ghost's row: "B / A".
        {AuthorGhost, "author-ghost", game, {key(K::A), rt(P::RightBumper)}, {}, " / "},
        {Hint,
         "hint",
         game,
         {key(K::I), rt(P::X)},
         "a hint (after three losses) / what the level asks",
         {}},
        // On the hint's row.
        {Idea, "idea", game, {key(K::Q), rt(P::Y)}, {}, " / "},
        {Pick,
         "pick",
         game,
         {mouseControl(MouseButton::Left)},
         "drag ship: aim; body: its influence (J: next)",
         {}},
        // On the pick's row: every body's influence, one after another, without a mouse.
        {NextDisc, "next-disc", game, {key(K::J), pad(P::RightThumb)}, {}, " / "},
        // Not rows of their own, which would page the list at the smallest text: the
        // README tells of them, as the keys list of the fine steps' Shift.
        {CancelAim, "aim-cancel", game, {mouseControl(MouseButton::Right)}, {}, {}},
        {WheelSpeedUp, "wheel-speed-up", game, {mouseControl(MouseButton::WheelUp)}, {}, {}},
        {WheelSpeedDown, "wheel-speed-down", game, {mouseControl(MouseButton::WheelDown)}, {}, {}},
        {Hud, "hud", game, {key(K::G), pad(P::LeftThumb)}, "hide / show the text", {}},
        {Fps, "fps", game, {key(K::D), rt(P::LeftThumb)}, "frames per second", {}},
        {Wireframe, "wireframe", game, {key(K::W), rt(P::RightThumb)}, "wireframe", {}},
        {Fullscreen, "fullscreen", game, {key(K::F), rt(P::Start)}, "fullscreen", {}},
        {Mute, "mute", game, {key(K::M), rt(P::Back)}, "sound on / off", {}},
        {Editor, "editor", game, {key(K::E)}, "edit this level", {}},
        {Settings, "settings", game, {key(K::S), pad(P::RightBumper)}, "settings", {}},
        {Keys,
         "keys",
         game,
         {key(K::H), key(K::F1), pad(P::Guide)},
         "this list (Left / Right: the pad's)",
         {}},
        // Two hands on the pad: a quit is never one slip of a thumb.
        {Quit, "quit", game, {key(K::Escape), rt(P::Guide)}, "quit", {}},
        // Held: every step while it is held is a tenth (the aim's words say so).
        {Fine, "fine", game, {key(K::LeftShift), key(K::RightShift), pad(P::LeftBumper)}, {}, {}},
        {Watch, "watch", select, {key(K::W), pad(P::Y)}, "watch the level's kept best win", {}},
        {Choose,
         "choose",
         select,
         {key(K::Enter), key(K::KeypadEnter), pad(P::A)},
         "play the level",
         {}},
        {CopyCode, "copy-code", select, {ctrl(K::C)}, "copy the level's code", {}},
        {PasteCode, "paste-code", select, {ctrl(K::V)}, "open a pasted code", {}},
        // Told on the end banner, where it works.
        {CopyFlight, "copy-flight", game, {ctrl(K::C)}, {}, {}},
        {AddPlanet, "add-planet", editor, {key(K::Digit1)}, "add a planet", {}},
        {AddMoon, "add-moon", editor, {key(K::Digit2)}, "add a moon", {}},
        {AddBlackHole, "add-black-hole", editor, {key(K::Digit3)}, "add a black hole", {}},
        {AddPointMass, "add-point-mass", editor, {key(K::Digit4)}, "add a point mass", {}},
        {DeleteBody, "delete", editor, {key(K::Delete), key(K::Backspace)}, "delete", {}},
        {NextColour, "colour", editor, {key(K::K)}, "next colour", {}},
        {PreviousColour, "colour-back", editor, {keyControl(K::K, false, true)}, "colour back", {}},
        {MoonPlanet, "moon-planet", editor, {key(K::J)}, "moon's planet", {}},
        {MoonTurn, "moon-turn", editor, {key(K::Q)}, "moon's turn", {}},
        {SwapStartTarget, "swap-start-target", editor, {key(K::X)}, "swap start/target", {}},
        {EditValues,
         "values",
         editor,
         {key(K::Enter), key(K::KeypadEnter)},
         "type the selection's values",
         {}},
        {NudgeLeft,
         "nudge-left",
         editor,
         {key(K::Left)},
         "nudge the selection (Shift: a tenth); without one, move the view",
         {}},
        {NudgeRight, "nudge-right", editor, {key(K::Right)}, {}, " / "},
        {NudgeUp, "nudge-up", editor, {key(K::Up)}, {}, " / "},
        {NudgeDown, "nudge-down", editor, {key(K::Down)}, {}, " / "},
        {SelectAll, "select-all", editor, {ctrl(K::A)}, "select every body", {}},
        {CopyBodies, "copy", editor, {ctrl(K::C)}, "copy", {}},
        {PasteBodies, "paste", editor, {ctrl(K::V)}, "paste at the cursor", {}},
        {Duplicate, "duplicate", editor, {ctrl(K::D)}, "duplicate", {}},
        {Grid, "grid", editor, {key(K::G)}, "grid and its snap: 10, 20, 40 units, off", {}},
        {ZoomIn, "zoom-in", editor, {key(K::Equal), key(K::KeypadAdd)}, "zoom in / out", {}},
        {ZoomOut, "zoom-out", editor, {key(K::Minus), key(K::KeypadSubtract)}, {}, " / "},
        {FitView, "fit", editor, {key(K::F)}, "every body in view", {}},
        {PanView,
         "pan",
         editor,
         {key(K::Space)},
         "held, drag to move the view (or drag with the middle button)",
         {}},
        {Undo, "undo", editor, {ctrl(K::Z)}, "undo", {}},
        {Redo, "redo", editor, {ctrlShift(K::Z), ctrl(K::Y)}, "redo", {}},
        {Save, "save", editor, {ctrl(K::S)}, "save", {}},
        {SaveAs, "save-as", editor, {ctrlShift(K::S)}, "save as", {}},
        {CopyLevelCode, "copy-level-code", editor, {ctrlShift(K::C)}, "copy the level's code", {}},
        {TestFlight, "test-flight", editor, {key(K::Tab)}, "test flight", {}},
        {FlyWidest, "fly-widest", editor, {key(K::W)}, "fly the widest shot", {}},
        {FoldPanels, "fold-panels", editor, {key(K::P)}, "fold the panels away / back", {}},
        {EditorHelp, "editor-help", editor, {key(K::H), key(K::F1)}, "all the editor's keys", {}},
        {Leave, "leave", editor, {key(K::Escape)}, "leave", {}},
    }};
    return actions;
}

const KeyActionInfo& keyActionInfo(KeyAction action) {
    // There is no range check: the action must be one of the enumerators, from AimLeft (0, the
    // first entry) to Leave (keyActionCount - 1, the last). TypeAim is 2 and gives the third
    // entry.
    return keyActions()[static_cast<std::size_t>(action)];
}

std::optional<KeyAction> keyActionNamed(std::string_view name) {
    const auto& actions = keyActions();
    // The whole name is compared, case included: "aim-left" is found, "Aim-Left" is not. The first
    // match wins, so a name must be unique over all three places, not just within its own.
    const auto found = std::ranges::find(actions, name, &KeyActionInfo::name);
    if (found == actions.end()) {
        return std::nullopt;
    }
    return found->action;
}

}  // namespace velmora
