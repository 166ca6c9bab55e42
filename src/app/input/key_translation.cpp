#include "app/input/key_translation.hpp"

#include <algorithm>

namespace velmora {
namespace {

// A key let go is the key pressed, whatever Ctrl or Shift did meanwhile.
bool sameControl(const Control& a, const Control& b) {
    return a.device == b.device && a.code == b.code;
}

}  // namespace

KeyTranslation::KeyTranslation() = default;

KeyTranslation::KeyTranslation(const KeyBindings& keys, const LayoutKeyFinder& findOnLayout)
    : reported(keys.onLayout(findOnLayout)) {}

std::optional<KeyAction> KeyTranslation::actionIn(const Control& control, KeyPlace place) const {
    return reported.actionOf(control, place);
}

std::optional<ActionEvent> KeyTranslation::translate(const Control& control, Phase phase,
                                                     std::span<const KeyPlace> places) {
    const auto down = std::ranges::find_if(
        held, [&control](const auto& entry) { return sameControl(entry.first, control); });
    if (phase != Phase::Press && down != held.end()) {
        const KeyAction action = down->second;
        if (phase == Phase::Release) {
            held.erase(down);
        }
        return ActionEvent{action, phase};
    }
    std::optional<KeyAction> action;
    for (const KeyPlace place : places) {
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
