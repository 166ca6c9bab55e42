// A gamepad in the standard layout, played as the game's own keys: each control held is
// a key held, so a tap turns the aim one step and a hold keeps turning, exactly as the
// keyboard does. Pure: the state is read elsewhere.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "settings/control.hpp"

namespace velmora {

// The standard layout's axes, in the window system's order.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr std::size_t padAxisCount = 6;

// One reading of the pad. Sticks from -1 to 1 (down and right positive), triggers from -1
// (let go) to 1.
struct PadState {
    std::array<bool, padButtonCount> buttons{};
    std::array<float, padAxisCount> axes{0.0f, 0.0f, 0.0f, 0.0f, -1.0f, -1.0f};

    bool pressed(PadButton button) const { return buttons[static_cast<std::size_t>(button)]; }
    float axis(PadAxis which) const { return axes[static_cast<std::size_t>(which)]; }
};

// A key of the game's own going down, repeating while held (as a keyboard's key does), or
// going up.
enum class PadKeyAction { Press, Repeat, Release };
struct PadKeyEvent {
    int key;
    PadKeyAction action;
    bool operator==(const PadKeyEvent&) const = default;
};

// A held direction repeats after this long, then at this interval, in seconds.
inline constexpr double padRepeatDelay = 0.4;
inline constexpr double padRepeatInterval = 0.1;

class GamepadKeys {
  public:
    // The key events between the last reading and this one, read at `seconds` (any
    // clock). `levelSelect`: the level select is open, where A chooses (Enter) rather
    // than launches.
    std::vector<PadKeyEvent> update(const PadState& now, bool levelSelect, double seconds);
    // Every key still held let go (the pad was unplugged).
    std::vector<PadKeyEvent> releaseAll();

    // The controls, each standing for one key while held.
    enum class Control {
        AimLeft,
        AimRight,
        SpeedUp,
        SpeedDown,
        Launch,
        Boost,
        Restart,
        NextLevel,
        Pause,
        LevelSelect,
        Settings,
        Fine,
    };
    static constexpr std::size_t controlCount = static_cast<std::size_t>(Control::Fine) + 1;

  private:
    // The key each held control pressed, so its release lets go of the same key.
    std::array<std::optional<int>, controlCount> held{};
    // When each held direction repeats next.
    std::array<double, controlCount> nextRepeat{};
};

}  // namespace velmora
