// RequestPress: one press of a key that asks the game for something once, kept until the
// next frame acts on it.
#pragma once

#include <cstdint>

#include "rules/aim_drag.hpp"

namespace velmora {

// What a press asks for. The keyboard's Space, Up, Down, N and R; any other source of
// presses (remapped keys, a gamepad) asks through the same values.
enum class Request : std::uint8_t {
    // Launch while aiming, else drop a box; always resumes the world.
    LaunchOrFire,
    // A launch-speed step up while aiming; the boost in flight.
    SpeedUp,
    // A launch-speed step down while aiming.
    SpeedDown,
    NextLevel,
    Restart,
    // While aiming only: the aim and speed of `aim` (a drag of the ship with the mouse).
    SetAim,
    // While aiming only, never the boost: a speed step (the mouse wheel).
    AimSpeedUp,
    AimSpeedDown,
};

struct RequestPress {
    Request request = Request::LaunchOrFire;
    // Shift as it was when the key went down, not when the frame gets to the press.
    bool fine = false;
    // SetAim's shot.
    AimPoint aim{};

    bool operator==(const RequestPress&) const = default;
};

}  // namespace velmora
