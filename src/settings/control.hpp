// One thing a player presses to give an action: a key (for the editor with Ctrl or Shift
// held), a mouse button or a button of a gamepad in the standard layout.
#pragma once

#include <cstddef>
#include <cstdint>

#include "settings/key_code.hpp"

namespace velmora {

// Numbered as the window system numbers them.
// Numbered as the window system numbers them; the wheel's two ways, which it reports apart
// from the buttons, after its last button.
enum class MouseButton : std::int32_t {
    Left = 0,
    Right = 1,
    Middle = 2,
    WheelUp = 8,
    WheelDown = 9
};

// The standard layout's buttons, in the window system's order.
enum class PadButton : std::int32_t {
    A,
    B,
    X,
    Y,
    LeftBumper,
    RightBumper,
    Back,
    Start,
    Guide,
    LeftThumb,
    RightThumb,
    DpadUp,
    DpadRight,
    DpadDown,
    DpadLeft,
};
inline constexpr std::size_t padButtonCount = 15;

enum class Device : std::uint8_t { Key, Mouse, Pad };

struct Control {
    Device device = Device::Key;
    // A KeyCode, MouseButton or PadButton, after `device`.
    std::int32_t code = 0;
    // Keys only: the editor's shortcuts that need Ctrl or Shift held with the key. The
    // game's keys have neither and act whatever is held with them.
    bool ctrl = false;
    // Keys: Shift held, as above. Pad buttons: pressed while the right trigger is held, the
    // pad's second layer ("RT+A"), which gives the actions that have no button of their own.
    bool shift = false;

    bool operator==(const Control&) const = default;
};

constexpr Control keyControl(KeyCode key, bool ctrl = false, bool shift = false) {
    return {Device::Key, codeOf(key), ctrl, shift};
}
constexpr Control mouseControl(MouseButton button) {
    return {Device::Mouse, static_cast<std::int32_t>(button), false, false};
}
constexpr Control padControl(PadButton button, bool layered = false) {
    return {Device::Pad, static_cast<std::int32_t>(button), false, layered};
}

}  // namespace velmora
