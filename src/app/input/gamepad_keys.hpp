// A gamepad in the standard layout, read as buttons held and let go, so that each button
// is a control of the one table like a key: a tap turns the aim one step and a hold keeps
// turning, exactly as the keyboard does. The left stick pushed holds the d-pad's button
// of its direction, the left trigger the left shoulder's; the right trigger held is the
// second layer, a second action for a button. Pure: the state is read elsewhere.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "app/input/action_event.hpp"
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

// A button going down, repeating while held (the d-pad's, as a keyboard's arrows do), or
// going up.
struct PadEvent {
    PadButton button;
    Phase phase;
    // Pressed while the right trigger is held: the button's second action ("RT+A").
    bool layered = false;
    bool operator==(const PadEvent&) const = default;
};

// A held direction repeats after this long, then at this interval, in seconds.
inline constexpr double padRepeatDelay = 0.4;
inline constexpr double padRepeatInterval = 0.1;

class GamepadKeys {
  public:
    // The button events between the last reading and this one, read at `seconds` (any
    // clock).
    std::vector<PadEvent> update(const PadState& now, double seconds);
    // Every button still held let go (the pad was unplugged).
    std::vector<PadEvent> releaseAll();

  private:
    std::array<bool, padButtonCount> held{};
    // The right trigger is held down.
    bool layer = false;
    // When each held direction repeats next.
    std::array<double, padButtonCount> nextRepeat{};
};

}  // namespace velmora
