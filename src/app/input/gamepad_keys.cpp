#include "app/input/gamepad_keys.hpp"

namespace velmora {
namespace {

// A stick counts as pushed past this, and as let go again below the smaller value: a
// stick resting near the mark does not chatter.
constexpr float pushedAt = 0.5f;
constexpr float releasedBelow = 0.3f;

bool stickHeld(float value, float direction, bool heldBefore) {
    return value * direction > (heldBefore ? releasedBelow : pushedAt);
}

bool buttonHeld(PadButton button, const PadState& pad, bool heldBefore) {
    using enum PadButton;
    switch (button) {
        case DpadLeft:
            return pad.pressed(DpadLeft) || stickHeld(pad.axis(PadAxis::LeftX), -1.0f, heldBefore);
        case DpadRight:
            return pad.pressed(DpadRight) || stickHeld(pad.axis(PadAxis::LeftX), 1.0f, heldBefore);
        case DpadUp:
            return pad.pressed(DpadUp) || stickHeld(pad.axis(PadAxis::LeftY), -1.0f, heldBefore);
        case DpadDown:
            return pad.pressed(DpadDown) || stickHeld(pad.axis(PadAxis::LeftY), 1.0f, heldBefore);
        case LeftBumper:
            // A trigger rests at -1; half-way down counts.
            return pad.pressed(LeftBumper) || pad.axis(PadAxis::LeftTrigger) > 0.0f;
        default:
            return pad.pressed(button);
    }
}

// The directions repeat while held, as the arrow keys do (the level select and the settings
// move on repeats; the game itself turns a held aim by its own clock).
bool repeats(PadButton button) {
    using enum PadButton;
    return button == DpadLeft || button == DpadRight || button == DpadUp || button == DpadDown;
}

// The left shoulder first, so a chord of it and a direction counts as a fine step.
constexpr std::array readingOrder{
    PadButton::LeftBumper, PadButton::A,           PadButton::B,          PadButton::X,
    PadButton::Y,          PadButton::RightBumper, PadButton::Back,       PadButton::Start,
    PadButton::Guide,      PadButton::LeftThumb,   PadButton::RightThumb, PadButton::DpadUp,
    PadButton::DpadRight,  PadButton::DpadDown,    PadButton::DpadLeft};
static_assert(readingOrder.size() == padButtonCount);

}  // namespace

std::vector<PadEvent> GamepadKeys::update(const PadState& now, double seconds) {
    std::vector<PadEvent> events;
    // Half-way down, and let go again only near its rest, so a trigger resting at the mark
    // does not flicker between the layers.
    layer = now.axis(PadAxis::RightTrigger) > (layer ? -0.5f : 0.0f);
    for (const PadButton button : readingOrder) {
        const auto i = static_cast<std::size_t>(button);
        const bool heldNow = buttonHeld(button, now, held[i]);
        if (heldNow && !held[i]) {
            held[i] = true;
            nextRepeat[i] = seconds + padRepeatDelay;
            events.push_back({button, Phase::Press, layer});
        } else if (!heldNow && held[i]) {
            held[i] = false;
            events.push_back({button, Phase::Release});
        } else if (heldNow && repeats(button) && seconds >= nextRepeat[i]) {
            // One repeat a reading at most: a slow frame does not scroll a list away.
            nextRepeat[i] = seconds + padRepeatInterval;
            events.push_back({button, Phase::Repeat, layer});
        }
    }
    return events;
}

std::vector<PadEvent> GamepadKeys::releaseAll() {
    std::vector<PadEvent> events;
    for (const PadButton button : readingOrder) {
        const auto i = static_cast<std::size_t>(button);
        if (held[i]) {
            held[i] = false;
            events.push_back({button, Phase::Release});
        }
    }
    return events;
}

}  // namespace velmora
