/*
 * Keeps one list of controls per action, starting from the table's defaults, and answers which
 * action a press gives and how its controls read. bind and bindPad replace one half of an action's
 * list, the keys and mouse buttons or the pad buttons, and take the new control from the rest of
 * its place. actionOf searches these lists in table order. onLayout makes a translated copy for a
 * keyboard layout and leaves the original untouched, so it can be translated afresh when the
 * layout changes.
 */
#include "settings/key_bindings.hpp"

#include <algorithm>

#include "settings/key_names.hpp"

namespace velmora {
namespace {

std::size_t indexOf(KeyAction action) {
    return static_cast<std::size_t>(action);
}

bool onPad(const Control& control) {
    return control.device == Device::Pad;
}

std::string namesOn(const std::vector<Control>& controls, bool pad) {
    std::string names;
    for (const Control& control : controls) {
        if (onPad(control) == pad) {
            names += (names.empty() ? "" : " or ") + controlName(control);
        }
    }
    return names;
}

// Whether a bound control answers a press in `place`. Outside the editor a key answers
// whatever modifiers are held, but a key bound with Ctrl only with Ctrl, and first
// (`exactCtrl`): Ctrl+C copies a code where C alone shows the centre of mass.
bool answers(const Control& bound, const Control& pressed, KeyPlace place, bool ignoreShift,
             bool exactCtrl) {
    if (bound.device != pressed.device || bound.code != pressed.code) {
        return false;
    }
    if (bound.device == Device::Pad) {
        // For a pad button `shift` stands for the right trigger, so A and RT+A never answer for
        // each other.
        return bound.shift == pressed.shift;
    }
    if (bound.device != Device::Key) {
        return true;
    }
    if (place != KeyPlace::Editor) {
        // In the first pass Ctrl must match, so Ctrl+C finds the copy; in the second any key bound
        // without Ctrl will do, so Ctrl+P still pauses. Shift is not compared outside the editor.
        return exactCtrl ? bound.ctrl == pressed.ctrl : !bound.ctrl;
    }
    return bound.ctrl == pressed.ctrl &&
           (ignoreShift ? !bound.shift : bound.shift == pressed.shift);
}

}  // namespace

KeyBindings::KeyBindings() {
    for (const KeyActionInfo& info : keyActions()) {
        controls[indexOf(info.action)] = info.defaults;
    }
}

const std::vector<Control>& KeyBindings::controlsOf(KeyAction action) const {
    return controls[indexOf(action)];
}

bool KeyBindings::chosen(KeyAction action) const {
    return named[indexOf(action)];
}

std::optional<KeyAction> KeyBindings::actionOf(const Control& pressed, KeyPlace place) const {
    // Exactly as held first; then, in the editor, Shift taken for a finer or other step of
    // a shortcut that has none of its own.
    for (const bool lax : {false, true}) {
        const bool editor = place == KeyPlace::Editor;
        // In the editor the second pass only forgives Shift, so without Shift it could find
        // nothing new. Ctrl+Shift+Z has already found redo by then; Shift+Left, which has no
        // default of its own, now finds nudge-left.
        if (lax && editor && !pressed.shift) {
            break;
        }
        for (const KeyActionInfo& info : keyActions()) {
            if (info.place != place) {
                continue;
            }
            const std::vector<Control>& bound = controlsOf(info.action);
            if (std::ranges::any_of(bound, [&](const Control& control) {
                    return answers(control, pressed, place, editor && lax, !lax);
                })) {
                return info.action;
            }
        }
    }
    return std::nullopt;
}

std::string KeyBindings::namesOf(KeyAction action) const {
    const std::string names = namesOn(controlsOf(action), false);
    return names.empty() ? "none" : names;
}

std::string KeyBindings::padNamesOf(KeyAction action) const {
    return namesOn(controlsOf(action), true);
}

void KeyBindings::bind(KeyAction action, const Control& control) {
    const KeyPlace place = keyActionInfo(action).place;
    for (const KeyActionInfo& info : keyActions()) {
        if (info.place == place) {
            // Equality covers Ctrl and Shift, so binding C leaves Ctrl+C with its action. This
            // must come before the insert below, since the action's own list is cleared of the
            // control too.
            std::erase(controls[indexOf(info.action)], control);
        }
    }
    std::vector<Control>& own = controls[indexOf(action)];
    std::erase_if(own, [](const Control& kept) { return !onPad(kept); });
    // Goes in front to keep keys and mouse buttons ahead of the pad buttons that stayed.
    own.insert(own.begin(), control);
    named[indexOf(action)] = true;
}

void KeyBindings::bindPad(KeyAction action, const Control& button) {
    const KeyPlace place = keyActionInfo(action).place;
    for (const KeyActionInfo& info : keyActions()) {
        if (info.place == place) {
            std::erase(controls[indexOf(info.action)], button);
        }
    }
    std::vector<Control>& own = controls[indexOf(action)];
    std::erase_if(own, onPad);
    own.push_back(button);
    padNamed[indexOf(action)] = true;
}

bool KeyBindings::padChosen(KeyAction action) const {
    return padNamed[indexOf(action)];
}

KeyBindings KeyBindings::onLayout(const LayoutKeyFinder& findOnLayout) const {
    KeyBindings reported = *this;
    // Per action, which of its controls were found on the layout.
    std::array<std::vector<bool>, keyActionCount> moved;
    for (const KeyActionInfo& info : keyActions()) {
        const std::size_t i = indexOf(info.action);
        moved[i].assign(controls[i].size(), false);
        // A default key of the game or the level select is meant by its position, so only chosen
        // keys and the editor's are looked up.
        if (!chosen(info.action) && info.place != KeyPlace::Editor) {
            continue;
        }
        for (std::size_t c = 0; c < controls[i].size(); ++c) {
            Control& control = reported.controls[i][c];
            const auto key = static_cast<KeyCode>(control.code);
            if (control.device != Device::Key || !keyPrintsSymbol(key)) {
                continue;
            }
            if (const auto onLayout = findOnLayout(key); onLayout && *onLayout != key) {
                control.code = codeOf(*onLayout);
                moved[i][c] = true;
            }
        }
    }
    // A found key wins over a key that stayed in its place where the two meet.
    for (const KeyActionInfo& owner : keyActions()) {
        const std::size_t o = indexOf(owner.action);
        for (std::size_t c = 0; c < reported.controls[o].size(); ++c) {
            if (!moved[o][c]) {
                continue;
            }
            // On a layout where A is printed on the key reported as Q, a launch bound to A becomes
            // Q here, and the idea action loses its default Q.
            const Control found = reported.controls[o][c];
            for (const KeyActionInfo& other : keyActions()) {
                const std::size_t i = indexOf(other.action);
                if (other.place != owner.place || i == o) {
                    continue;
                }
                // Runs backwards so that an erase does not shift entries still to be visited.
                // `moved` loses the same index, or its flags would belong to the wrong controls.
                for (std::size_t k = reported.controls[i].size(); k-- > 0;) {
                    if (!moved[i][k] && reported.controls[i][k] == found) {
                        reported.controls[i].erase(reported.controls[i].begin() +
                                                   static_cast<std::ptrdiff_t>(k));
                        moved[i].erase(moved[i].begin() + static_cast<std::ptrdiff_t>(k));
                    }
                }
            }
        }
    }
    return reported;
}

}  // namespace velmora
