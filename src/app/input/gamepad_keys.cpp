#include "app/input/gamepad_keys.hpp"

#include "settings/key_names.hpp"

namespace velmora {
namespace {

using Control = GamepadKeys::Control;

// A stick counts as pushed past this, and as let go again below the smaller value: a
// stick resting near the mark does not chatter.
constexpr float pushedAt = 0.5f;
constexpr float releasedBelow = 0.3f;

bool stickHeld(float value, float direction, bool heldBefore) {
    return value * direction > (heldBefore ? releasedBelow : pushedAt);
}

bool controlHeld(Control control, const PadState& pad, bool heldBefore) {
    using enum PadButton;
    switch (control) {
        case Control::AimLeft:
            return pad.pressed(DpadLeft) || stickHeld(pad.axis(PadAxis::LeftX), -1.0f, heldBefore);
        case Control::AimRight:
            return pad.pressed(DpadRight) || stickHeld(pad.axis(PadAxis::LeftX), 1.0f, heldBefore);
        case Control::SpeedUp:
            return pad.pressed(DpadUp) || stickHeld(pad.axis(PadAxis::LeftY), -1.0f, heldBefore);
        case Control::SpeedDown:
            return pad.pressed(DpadDown) || stickHeld(pad.axis(PadAxis::LeftY), 1.0f, heldBefore);
        case Control::Launch:
            return pad.pressed(A);
        case Control::Boost:
            return pad.pressed(X);
        case Control::Restart:
            return pad.pressed(B);
        case Control::NextLevel:
            return pad.pressed(Y);
        case Control::Pause:
            return pad.pressed(Start);
        case Control::LevelSelect:
            return pad.pressed(Back);
        case Control::Settings:
            return pad.pressed(RightBumper);
        case Control::Fine:
            // A trigger rests at -1; half-way down counts.
            return pad.pressed(LeftBumper) || pad.axis(PadAxis::LeftTrigger) > 0.0f;
    }
    return false;
}

// The directions repeat while held, as the arrow keys do (the level select and the settings
// move on repeats; the game itself turns a held aim by its own clock).
bool repeats(Control control) {
    return control == Control::AimLeft || control == Control::AimRight ||
           control == Control::SpeedUp || control == Control::SpeedDown;
}

int keyOf(Control control, bool levelSelect) {
    using enum KeyCode;
    switch (control) {
        case Control::AimLeft:
            return codeOf(Left);
        case Control::AimRight:
            return codeOf(Right);
        case Control::SpeedUp:
        case Control::Boost:
            return codeOf(Up);
        case Control::SpeedDown:
            return codeOf(Down);
        case Control::Launch:
            return codeOf(levelSelect ? Enter : Space);
        case Control::Restart:
            return codeOf(R);
        case Control::NextLevel:
            return codeOf(N);
        case Control::Pause:
            return codeOf(P);
        case Control::LevelSelect:
            return codeOf(L);
        case Control::Settings:
            return codeOf(S);
        case Control::Fine:
            return codeOf(LeftShift);
    }
    return 0;
}

}  // namespace

std::vector<PadKeyEvent> GamepadKeys::update(const PadState& now, bool levelSelect,
                                             double seconds) {
    std::vector<PadKeyEvent> events;
    // Fine first, so a chord of the shoulder and a direction counts as a fine step.
    for (std::size_t i = controlCount; i-- > 0;) {
        const auto control = static_cast<Control>(i);
        const bool heldNow = controlHeld(control, now, held[i].has_value());
        if (heldNow && !held[i]) {
            held[i] = keyOf(control, levelSelect);
            nextRepeat[i] = seconds + padRepeatDelay;
            events.push_back({*held[i], PadKeyAction::Press});
        } else if (!heldNow && held[i]) {
            events.push_back({*held[i], PadKeyAction::Release});
            held[i].reset();
        } else if (heldNow && repeats(control) && seconds >= nextRepeat[i]) {
            // One repeat a reading at most: a slow frame does not scroll a list away.
            nextRepeat[i] = seconds + padRepeatInterval;
            events.push_back({*held[i], PadKeyAction::Repeat});
        }
    }
    return events;
}

std::vector<PadKeyEvent> GamepadKeys::releaseAll() {
    std::vector<PadKeyEvent> events;
    for (std::optional<int>& key : held) {
        if (key) {
            events.push_back({*key, PadKeyAction::Release});
            key.reset();
        }
    }
    return events;
}

}  // namespace velmora
