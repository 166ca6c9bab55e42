#include "app/input/key_translation.hpp"

#include <algorithm>

namespace velmora {
namespace {

// A key let go is the key pressed, whatever Ctrl or Shift did meanwhile.
bool sameControl(const Control& a, const Control& b) {
    return a.device == b.device && a.code == b.code;
}

// What an arrow or Enter does in a list, as it does with the game's own keys.
std::optional<KeyAction> menuActionOf(const Control& control) {
    if (control.device != Device::Key) {
        return std::nullopt;
    }
    switch (static_cast<KeyCode>(control.code)) {
        case KeyCode::Up:
            return KeyAction::SpeedUp;
        case KeyCode::Down:
            return KeyAction::SpeedDown;
        case KeyCode::Left:
            return KeyAction::AimLeft;
        case KeyCode::Right:
            return KeyAction::AimRight;
        case KeyCode::Enter:
        case KeyCode::KeypadEnter:
            return KeyAction::Choose;
        default:
            return std::nullopt;
    }
}

}  // namespace

KeyTranslation::KeyTranslation() = default;

KeyTranslation::KeyTranslation(const KeyBindings& keys, const LayoutKeyFinder& findOnLayout)
    : reported(keys.onLayout(findOnLayout)) {}

std::optional<KeyAction> KeyTranslation::actionIn(const Control& control, KeyPlace place) const {
    return reported.actionOf(control, place);
}

std::optional<ActionEvent> KeyTranslation::translate(const Control& control, Phase phase,
                                                     std::span<const KeyPlace> places, bool menu) {
    const auto down = std::ranges::find_if(
        held, [&control](const auto& entry) { return sameControl(entry.first, control); });
    if (phase != Phase::Press && down != held.end()) {
        const KeyAction action = down->second;
        if (phase == Phase::Release) {
            held.erase(down);
        }
        return ActionEvent{action, phase};
    }
    std::optional<KeyAction> action = menu ? menuActionOf(control) : std::nullopt;
    for (const KeyPlace place : action ? std::span<const KeyPlace>{} : places) {
        action = reported.actionOf(control, place);
        if (action) {
            break;
        }
    }
    if (!action) {
        return std::nullopt;
    }
    if (phase == Phase::Press) {
        if (down != held.end()) {
            down->second = *action;
        } else {
            held.emplace_back(control, *action);
        }
    }
    return ActionEvent{*action, phase};
}

}  // namespace velmora
