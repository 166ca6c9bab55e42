/*
 * Translates between key codes and the names a player reads or writes. Letters and digits are
 * computed from their character codes, function keys from their offset in a range, and the
 * remaining keys come from one table used in both directions. Reading a name ignores case, while
 * writing one gives a single fixed spelling.
 */
#include "settings/key_names.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace velmora {
namespace {

struct NamedKey {
    int code;
    std::string_view name;
};

// Keys with a word for a name; letters and digits are their own names.
constexpr std::array namedKeys{
    NamedKey{32, "Space"},      NamedKey{39, "'"},        NamedKey{44, ","},
    NamedKey{45, "-"},          NamedKey{46, "."},        NamedKey{47, "/"},
    NamedKey{59, ";"},          NamedKey{61, "="},        NamedKey{91, "["},
    NamedKey{92, "\\"},         NamedKey{93, "]"},        NamedKey{96, "`"},
    NamedKey{256, "Escape"},    NamedKey{257, "Enter"},   NamedKey{258, "Tab"},
    NamedKey{259, "Backspace"}, NamedKey{260, "Insert"},  NamedKey{261, "Delete"},
    NamedKey{262, "Right"},     NamedKey{263, "Left"},    NamedKey{264, "Down"},
    NamedKey{265, "Up"},        NamedKey{266, "PageUp"},  NamedKey{267, "PageDown"},
    NamedKey{268, "Home"},      NamedKey{269, "End"},     NamedKey{320, "Keypad0"},
    NamedKey{321, "Keypad1"},   NamedKey{322, "Keypad2"}, NamedKey{323, "Keypad3"},
    NamedKey{324, "Keypad4"},   NamedKey{325, "Keypad5"}, NamedKey{326, "Keypad6"},
    NamedKey{327, "Keypad7"},   NamedKey{328, "Keypad8"}, NamedKey{329, "Keypad9"},
    NamedKey{330, "Keypad."},   NamedKey{331, "Keypad/"}, NamedKey{332, "Keypad*"},
    NamedKey{333, "Keypad-"},   NamedKey{334, "Keypad+"}, NamedKey{335, "KeypadEnter"},
};

constexpr int firstFunctionKey = 290;
constexpr int lastFunctionKey = 301;  // F12

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // std::tolower is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the casts.
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::optional<int> keyCodeNamed(std::string_view name) {
    // Letters of either case give the capital's code, so "k" and "K" are both 75. Other single
    // characters, such as a comma, go on to the table; a lone "F" is the letter, not a function
    // key.
    if (name.size() == 1) {
        const auto c = static_cast<unsigned char>(name[0]);
        if (std::isalpha(c) != 0) {
            return std::toupper(c);
        }
        if (std::isdigit(c) != 0) {
            return static_cast<int>(c);
        }
    }
    for (const NamedKey& key : namedKeys) {
        if (sameIgnoringCase(key.name, name)) {
            return key.code;
        }
    }
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        int number = 0;
        for (const char c : name.substr(1)) {
            // The limit is tested before each further digit, so number never exceeds 1009 and a
            // long run of digits cannot overflow it.
            if (std::isdigit(static_cast<unsigned char>(c)) == 0 || number > 100) {
                return std::nullopt;
            }
            number = number * 10 + (c - '0');
        }
        // Rejects a leading zero, so "F1" is accepted but "F01" is not. "F12" gives 290 + 12 - 1 =
        // 301, the last code of the range.
        if (name[1] != '0' && number >= 1 && number <= lastFunctionKey - firstFunctionKey + 1) {
            return firstFunctionKey + number - 1;
        }
    }
    return std::nullopt;
}

std::string keyName(int code) {
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) {
        return std::string(1, static_cast<char>(code));
    }
    if (code >= firstFunctionKey && code <= lastFunctionKey) {
        return "F" + std::to_string(code - firstFunctionKey + 1);
    }
    // A code without a name becomes "?", which keyCodeNamed does not read back.
    const auto found = std::ranges::find(namedKeys, code, &NamedKey::code);
    return found == namedKeys.end() ? std::string("?") : std::string(found->name);
}

bool keyPrintsSymbol(int code) {
    // Space, at 32, is left out although it has a name, and so are the table's keys from 256 up,
    // the keypad's included.
    return code > 32 && code < 128;
}

}  // namespace velmora
