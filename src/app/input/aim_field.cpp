/*
 * Edits and closes the text field for a typed aim: one function takes the keys, the other the
 * characters. Both work on the optional field in the overlays, and the field is open exactly while
 * that optional holds a value. Text that reads as an aim goes into the overlays' typedAim and
 * closes the field; other text stays, with the problem stored beside it.
 */
#include "app/input/aim_field.hpp"

namespace velmora {

bool handleAimFieldControl(Overlays& overlays, const Control& control, Phase phase) {
    if (!overlays.aimField || control.device != Device::Key || phase == Phase::Release) {
        return false;
    }
    Overlays::AimField& field = *overlays.aimField;
    const auto key = static_cast<KeyCode>(control.code);
    // A held Enter or Escape acts once; its repeats are still taken, so they reach no action
    // behind the field.
    if (phase == Phase::Repeat && key != KeyCode::Backspace) {
        return true;
    }
    switch (key) {
        case KeyCode::Escape:
            overlays.aimField.reset();
            break;
        case KeyCode::Backspace:
            if (!field.typed.empty()) {
                field.typed.pop_back();
            }
            break;
        case KeyCode::Enter:
        case KeyCode::KeypadEnter: {
            const TypedAim read = readTypedAim(field.typed);
            if (read.aim) {
                overlays.typedAim = read.aim;
                // This destroys what `field` refers to, so nothing may use it afterwards.
                overlays.aimField.reset();
            } else {
                field.problem = read.problem;
            }
            break;
        }
        default:
            break;
    }
    return true;
}

void typeIntoAimField(Overlays& overlays, char32_t character) {
    // Only what an aim is written with; the field's text is plain ASCII.
    const bool aimCharacter = (character >= U'0' && character <= U'9') || character == U'.' ||
                              character == U' ' || character == U',' || character == U'-' ||
                              (character >= U'a' && character <= U'z');
    if (!overlays.aimField || !aimCharacter || overlays.aimField->typed.size() >= aimFieldLength) {
        return;
    }
    overlays.aimField->typed += static_cast<char>(character);
}

}  // namespace velmora
