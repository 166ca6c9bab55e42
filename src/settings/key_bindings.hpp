// The keys in force for each action: the game's own keys, or the ones the settings file
// gives them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "settings/key_action.hpp"

namespace velmora {

class KeyBindings {
  public:
    // Every action on its own keys.
    KeyBindings();

    // Key codes that do the action (the window system's numbering); may be empty when the
    // player gave its key to another action.
    const std::vector<int>& keysOf(KeyAction action) const;
    // True when the settings file named the action's key: a key named by its printed
    // symbol then follows the keyboard layout.
    bool chosen(KeyAction action) const;
    // The action a key does where it is pressed; nothing when the key does none.
    std::optional<KeyAction> actionOf(int code, KeyPlace place) const;
    // "H or F1", "K", "none": the keys of an action as the player reads them.
    std::string namesOf(KeyAction action) const;

    // Gives the action this one key, taking it from every other action of the same place
    // that has it by default.
    void bind(KeyAction action, int code);

    bool operator==(const KeyBindings&) const = default;

  private:
    std::array<std::vector<int>, keyActionCount> keys;
    std::array<bool, keyActionCount> named{};
};

}  // namespace velmora
