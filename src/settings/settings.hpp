// settings/: the player's settings, the one table of actions, their file. Uses levels, storage.
//
// What the player chose in the settings file: how the game looks and which keys do what.
// The defaults are the game as it plays without a settings file.
#pragma once

#include "settings/comfort_settings.hpp"
#include "settings/key_bindings.hpp"

namespace velmora {

enum class FieldPalette { Standard, Cividis };

struct DisplaySettings {
    // ui.scale: text and panels, 1.0 to 2.0.
    float uiScale = 1.0f;
    // field.palette = standard | cividis
    FieldPalette fieldPalette = FieldPalette::Standard;
    // motion.reduced = yes | no
    bool reducedMotion = false;
    // ui.shapes = yes | no: the shapes the cividis palette adds beside colours (rings round
    // the target and every marked body, a tick or a cross before the outcome), with the
    // standard palette too.
    bool shapeCues = false;

    bool operator==(const DisplaySettings&) const = default;
};

// How the mouse aims.
struct MouseSettings {
    // mouse.aim = yes | no: a drag from the ship aims and the wheel sets the speed.
    bool aim = true;
    // mouse.snap = whole | tenths: a drag snaps to whole degrees and speeds (tenths with
    // Shift), or to tenths (whole steps with Shift).
    bool tenthsFirst = false;
    // mouse.release = set | launch: letting go of a drag sets the shot, or launches it too.
    bool releaseLaunches = false;

    bool operator==(const MouseSettings&) const = default;
};

struct Settings {
    DisplaySettings display;
    MouseSettings mouse;
    KeyBindings keys;
    ComfortSettings comfort;

    bool operator==(const Settings&) const = default;
};

inline constexpr float smallestUiScale = 1.0f;
inline constexpr float largestUiScale = 2.0f;

}  // namespace velmora
