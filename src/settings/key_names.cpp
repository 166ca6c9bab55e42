/*
 * Turns the text for a key, mouse button or pad button into a control and back again. controlNamed
 * tries the mouse names, then cuts the modifiers off and leaves the rest to keyCodeNamed;
 * padControlNamed does the same for the pad with its layer prefix. The two readers are separate
 * because "A" is both a key and a pad button. controlName and keyName write from the same tables,
 * so what they write can be read back, except the "?" they give for a code without a name.
 */
#include "settings/key_names.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace velmora {
namespace {

struct NamedKey {
    KeyCode key;
    std::string_view name;
};

// Keys with a word or sign for a name; letters and digits are their own names.
constexpr std::array namedKeys{
    NamedKey{KeyCode::Space, "Space"},
    NamedKey{KeyCode::Apostrophe, "'"},
    NamedKey{KeyCode::Comma, ","},
    NamedKey{KeyCode::Minus, "-"},
    NamedKey{KeyCode::Period, "."},
    NamedKey{KeyCode::Slash, "/"},
    NamedKey{KeyCode::Semicolon, ";"},
    NamedKey{KeyCode::Equal, "="},
    NamedKey{KeyCode::LeftBracket, "["},
    NamedKey{KeyCode::Backslash, "\\"},
    NamedKey{KeyCode::RightBracket, "]"},
    NamedKey{KeyCode::GraveAccent, "`"},
    NamedKey{KeyCode::Escape, "Escape"},
    NamedKey{KeyCode::Enter, "Enter"},
    NamedKey{KeyCode::Tab, "Tab"},
    NamedKey{KeyCode::Backspace, "Backspace"},
    NamedKey{KeyCode::Insert, "Insert"},
    NamedKey{KeyCode::Delete, "Delete"},
    NamedKey{KeyCode::Right, "Right"},
    NamedKey{KeyCode::Left, "Left"},
    NamedKey{KeyCode::Down, "Down"},
    NamedKey{KeyCode::Up, "Up"},
    NamedKey{KeyCode::PageUp, "PageUp"},
    NamedKey{KeyCode::PageDown, "PageDown"},
    NamedKey{KeyCode::Home, "Home"},
    NamedKey{KeyCode::End, "End"},
    NamedKey{KeyCode::KeypadDecimal, "Keypad."},
    NamedKey{KeyCode::KeypadDivide, "Keypad/"},
    NamedKey{KeyCode::KeypadMultiply, "Keypad*"},
    NamedKey{KeyCode::KeypadSubtract, "Keypad-"},
    NamedKey{KeyCode::KeypadAdd, "Keypad+"},
    NamedKey{KeyCode::KeypadEnter, "KeypadEnter"},
    NamedKey{KeyCode::LeftShift, "LeftShift"},
    NamedKey{KeyCode::RightShift, "RightShift"},
    NamedKey{KeyCode::LeftControl, "LeftCtrl"},
    NamedKey{KeyCode::RightControl, "RightCtrl"},
    NamedKey{KeyCode::LeftAlt, "LeftAlt"},
    NamedKey{KeyCode::RightAlt, "RightAlt"},
};

// The code is stored beside the name because mouse codes have a gap, from 2 for the middle button
// to 8 for the wheel, and so cannot serve as an index.
struct NamedButton {
    std::int32_t code;
    std::string_view name;
};

constexpr std::array mouseNames{
    NamedButton{static_cast<std::int32_t>(MouseButton::Left), "Left click"},
    NamedButton{static_cast<std::int32_t>(MouseButton::Right), "Right click"},
    NamedButton{static_cast<std::int32_t>(MouseButton::Middle), "Middle click"},
    NamedButton{static_cast<std::int32_t>(MouseButton::WheelUp), "Wheel up"},
    NamedButton{static_cast<std::int32_t>(MouseButton::WheelDown), "Wheel down"},
};

// In PadButton's order.
constexpr std::array<std::string_view, padButtonCount> padNames{
    "A",     "B",  "X",  "Y",        "LB",          "RB",         "Back",      "Start",
    "Guide", "LS", "RS", "D-pad up", "D-pad right", "D-pad down", "D-pad left"};

constexpr std::string_view ctrlPrefix = "Ctrl+";
constexpr std::string_view shiftPrefix = "Shift+";

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // The casts matter: tolower is undefined for a negative char, which a byte of a non-ASCII
        // letter can be.
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Cuts `prefix` off the front of `name` when it stands there before more.
bool cutPrefix(std::string_view& name, std::string_view prefix) {
    // Something must be left after the prefix, so a bare "Ctrl+" is not cut down to an empty name.
    // When nothing is cut, `name` stays as it was.
    if (name.size() <= prefix.size() || !sameIgnoringCase(name.substr(0, prefix.size()), prefix)) {
        return false;
    }
    name.remove_prefix(prefix.size());
    return true;
}

}  // namespace

std::optional<KeyCode> keyCodeNamed(std::string_view name) {
    if (name.size() == 1) {
        const auto c = static_cast<unsigned char>(name[0]);
        if (std::isalpha(c) != 0) {
            // Letters and digits carry their character's number, so "k" becomes K, 75, and "5"
            // becomes 53, though KeyCode has no enumerator for that digit. Other single signs go
            // on to the table.
            return letterKey(static_cast<char>(std::toupper(c)));
        }
        if (std::isdigit(c) != 0) {
            return letterKey(static_cast<char>(c));
        }
    }
    for (const NamedKey& key : namedKeys) {
        if (sameIgnoringCase(key.name, name)) {
            return key.key;
        }
    }
    constexpr std::string_view keypad = "Keypad";
    if (name.size() == keypad.size() + 1 &&
        sameIgnoringCase(name.substr(0, keypad.size()), keypad) &&
        std::isdigit(static_cast<unsigned char>(name.back())) != 0) {
        // The keypad digits are numbered in a row: "Keypad7" gives 320 + 7 = 327.
        return static_cast<KeyCode>(codeOf(KeyCode::Keypad0) + (name.back() - '0'));
    }
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        int number = 0;
        for (const char c : name.substr(1)) {
            // Stopping once the number has passed 100 keeps a long run of digits from overflowing
            // the int.
            if (std::isdigit(static_cast<unsigned char>(c)) == 0 || number > 100) {
                return std::nullopt;
            }
            number = number * 10 + (c - '0');
        }
        // "F05" is refused for its leading zero, and "F13" for lying past 301 - 290 + 1 = 12.
        // "F12" gives 290 + 12 - 1 = 301. A lone "F" never gets here: it was taken as the letter.
        if (name[1] != '0' && number >= 1 &&
            number <= codeOf(KeyCode::F12) - codeOf(KeyCode::F1) + 1) {
            return static_cast<KeyCode>(codeOf(KeyCode::F1) + number - 1);
        }
    }
    return std::nullopt;
}

std::optional<Control> controlNamed(std::string_view name) {
    // Mouse names are matched whole and before any prefix is cut, so "Ctrl+Left click" names
    // nothing, while "Left" without "click" is the arrow key.
    for (const NamedButton& button : mouseNames) {
        if (sameIgnoringCase(button.name, name)) {
            return Control{Device::Mouse, button.code, false, false};
        }
    }
    // Ctrl is cut before Shift, the order controlName writes them in. "Shift+Ctrl+Z" fails,
    // because "Ctrl+Z" is left over and no key has that name.
    const bool ctrl = cutPrefix(name, ctrlPrefix);
    const bool shift = cutPrefix(name, shiftPrefix);
    const auto key = keyCodeNamed(name);
    if (!key) {
        return std::nullopt;
    }
    return keyControl(*key, ctrl, shift);
}

std::optional<PadButton> padButtonNamed(std::string_view name) {
    for (std::size_t i = 0; i < padNames.size(); ++i) {
        if (sameIgnoringCase(padNames[i], name)) {
            // The position in padNames is the button's code: "D-pad up" stands at 11, which is
            // PadButton::DpadUp. A change to the order of either one must be made in both.
            return static_cast<PadButton>(i);
        }
    }
    return std::nullopt;
}

std::optional<Control> padControlNamed(std::string_view name) {
    // A name that is only the prefix does not count as layered; it is looked up whole and matches
    // no button.
    const bool layered = name.size() > padLayerPrefix.size() &&
                         sameIgnoringCase(name.substr(0, padLayerPrefix.size()), padLayerPrefix);
    const auto button = padButtonNamed(layered ? name.substr(padLayerPrefix.size()) : name);
    if (!button) {
        return std::nullopt;
    }
    return padControl(*button, layered);
}

std::string keyName(KeyCode key) {
    const std::int32_t code = codeOf(key);
    // The ranges come before the table because it has no letters, digits, F keys or keypad digits.
    // Working from the code also names keys without an enumerator: 294 is "F5".
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) {
        return std::string(1, static_cast<char>(code));
    }
    if (code >= codeOf(KeyCode::F1) && code <= codeOf(KeyCode::F12)) {
        return "F" + std::to_string(code - codeOf(KeyCode::F1) + 1);
    }
    if (code >= codeOf(KeyCode::Keypad0) && code <= codeOf(KeyCode::Keypad9)) {
        return "Keypad" + std::to_string(code - codeOf(KeyCode::Keypad0));
    }
    const auto found = std::ranges::find(namedKeys, key, &NamedKey::key);
    return found == namedKeys.end() ? std::string("?") : std::string(found->name);
}

std::string controlName(const Control& control) {
    switch (control.device) {
        case Device::Key:
            return std::string(control.ctrl ? ctrlPrefix : "") +
                   std::string(control.shift ? shiftPrefix : "") +
                   keyName(static_cast<KeyCode>(control.code));
        case Device::Mouse: {
            const auto found = std::ranges::find(mouseNames, control.code, &NamedButton::code);
            return found == mouseNames.end() ? std::string("?") : std::string(found->name);
        }
        case Device::Pad:
            // The code is checked before it is used as an index, so a control with a code outside
            // PadButton reads "?" instead of reaching past the array.
            return control.code >= 0 && static_cast<std::size_t>(control.code) < padNames.size()
                       ? std::string(control.shift ? padLayerPrefix : "") +
                             std::string(padNames[static_cast<std::size_t>(control.code)])
                       : std::string("?");
    }
    return "?";
}

bool keyPrintsSymbol(KeyCode key) {
    // Takes in 33 to 127, from the apostrophe (39) to the grave accent (96) among the named keys.
    // Space, World1, World2, the keypad and keys such as Enter fall outside, so
    // KeyBindings::onLayout leaves them where they are.
    return codeOf(key) > codeOf(KeyCode::Space) && codeOf(key) < 128;
}

}  // namespace velmora
