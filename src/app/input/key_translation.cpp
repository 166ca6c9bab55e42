#include "app/input/key_translation.hpp"

#include <algorithm>

namespace velmora {
namespace {

// A key let go is the key pressed, whatever Ctrl or Shift did meanwhile.
bool sameControl(const Control& a, const Control& b) {
    return a.device == b.device && a.code == b.code;
}

// What the game's own keys of moving and choosing do in a list, whatever keys the player
// gave those actions: the arrows, Enter and the d-pad, as the table has them.
std::optional<KeyAction> menuActionOf(const Control& control) {
    for (const KeyAction action : {KeyAction::SpeedUp, KeyAction::SpeedDown, KeyAction::AimLeft,
                                   KeyAction::AimRight, KeyAction::Choose}) {
        if (std::ranges::find(keyActionInfo(action).defaults, control) !=
            keyActionInfo(action).defaults.end()) {
            return action;
        }
    }
    return std::nullopt;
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
    if (!action && control.device == Device::Pad && control.shift) {
        // The right trigger held only adds actions: a button without a second one keeps
        // its first.
        Control plain = control;
        plain.shift = false;
        return translate(plain, phase, places, menu);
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
