/*
 * Starts each action on its default keys and lets bind replace them one action at a time. Lookups
 * by key search the same lists that bind edits, so a change takes effect at once. Within one place
 * the latest bind of a key wins, so the order of calls matters.
 */
#include "settings/key_bindings.hpp"

#include <algorithm>

#include "settings/key_names.hpp"

namespace velmora {
namespace {

std::size_t indexOf(KeyAction action) {
    return static_cast<std::size_t>(action);
}

}  // namespace

KeyBindings::KeyBindings() {
    for (const KeyActionInfo& info : keyActions()) {
        keys[indexOf(info.action)] = info.defaults;
    }
}

const std::vector<int>& KeyBindings::keysOf(KeyAction action) const {
    return keys[indexOf(action)];
}

bool KeyBindings::chosen(KeyAction action) const {
    return named[indexOf(action)];
}

std::optional<KeyAction> KeyBindings::actionOf(int code, KeyPlace place) const {
    for (const KeyActionInfo& info : keyActions()) {
        if (info.place == place &&
            std::ranges::find(keysOf(info.action), code) != keysOf(info.action).end()) {
            return info.action;
        }
    }
    return std::nullopt;
}

std::string KeyBindings::namesOf(KeyAction action) const {
    const std::vector<int>& codes = keysOf(action);
    if (codes.empty()) {
        return "none";
    }
    std::string names;
    for (const int code : codes) {
        names += (names.empty() ? "" : " or ") + keyName(code);
    }
    return names;
}

void KeyBindings::bind(KeyAction action, int code) {
    const KeyPlace place = keyActionInfo(action).place;
    // The key is taken from chosen bindings as well as defaults, and other keys stay: binding H to
    // Hint leaves Keys with F1. An action that loses its last key keeps its named flag.
    for (const KeyActionInfo& info : keyActions()) {
        if (info.place == place) {
            std::erase(keys[indexOf(info.action)], code);
        }
    }
    keys[indexOf(action)] = {code};
    named[indexOf(action)] = true;
}

}  // namespace velmora
