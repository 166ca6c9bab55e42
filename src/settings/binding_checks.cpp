/*
 * Decides whether an action may take a control, and words the refusal when it may not. Each public
 * check first rules out controls of the wrong kind for the action's place, then both hand over to
 * takenRefusal(), which looks for another action already holding the control.
 */
#include "settings/binding_checks.hpp"

#include "settings/key_names.hpp"

namespace velmora {
namespace {

std::optional<std::string> takenRefusal(const KeyBindings& keys, KeyAction action,
                                        const Control& control, BindingFrom from) {
    const KeyPlace place = keyActionInfo(action).place;
    const auto holder = keys.actionOf(control, place);
    // An action may be given the control it already has.
    if (!holder || *holder == action) {
        return std::nullopt;
    }
    // Choices for pad and keys are looked up separately, so an action whose key was chosen can
    // still lose an unchosen pad button to a line of the file.
    const bool chosen =
        control.device == Device::Pad ? keys.padChosen(*holder) : keys.chosen(*holder);
    if (from == BindingFrom::File && !chosen) {
        return std::nullopt;
    }
    const std::string_view what =
        control.device == Device::Pad ? " is already the button of " : " is already the key of ";
    return controlName(control) + std::string(what) + std::string(keyActionInfo(*holder).name);
}

}  // namespace

std::optional<std::string> keyBindingRefusal(const KeyBindings& keys, KeyAction action,
                                             const Control& control, BindingFrom from) {
    const KeyPlace place = keyActionInfo(action).place;
    if (control.device == Device::Pad) {
        return "a pad button goes on a pad. line";
    }
    // This comes before the device check, so a mouse button with Ctrl or Shift outside the editor
    // gets the chord message.
    const bool chord = control.ctrl || control.shift;
    if (chord && place != KeyPlace::Editor) {
        return "Ctrl+ and Shift+ go with the editor's keys only";
    }
    if (control.device == Device::Mouse && place == KeyPlace::Editor) {
        return "the editor's actions take keys";
    }
    const bool enter =
        control == keyControl(KeyCode::Enter) || control == keyControl(KeyCode::KeypadEnter);
    if (enter && place != KeyPlace::Editor) {
        return "Enter chooses in the level select";
    }
    return takenRefusal(keys, action, control, from);
}

std::optional<std::string> padBindingRefusal(const KeyBindings& keys, KeyAction action,
                                             const Control& button, BindingFrom from) {
    if (button.device != Device::Pad) {
        return "a key goes on a key. line";
    }
    if (keyActionInfo(action).place == KeyPlace::Editor) {
        return "the editor's actions take keys";
    }
    return takenRefusal(keys, action, button, from);
}

}  // namespace velmora
