// The controls in force for each action: the game's own, or the ones the settings file
// gives them. This is where a key, a mouse button or a pad button becomes an action.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "settings/key_action.hpp"

namespace velmora {

// The key the window system reports for the key that prints a symbol (letters, digits,
// punctuation) on the player's keyboard layout; nothing when no key prints it.
using LayoutKeyFinder = std::function<std::optional<KeyCode>(KeyCode printed)>;

class KeyBindings {
  public:
    // Every action on its own controls.
    KeyBindings();

    // Every control of the action: keys and mouse buttons, then pad buttons; may be
    // without keys when the player gave its key to another action.
    const std::vector<Control>& controlsOf(KeyAction action) const;
    // True when the settings file named the action's key: a key named by its printed
    // symbol then follows the keyboard layout.
    bool chosen(KeyAction action) const;
    // The action a control gives where it is pressed; nothing when it gives none. In the
    // game and the level select whatever is held with a key does not count; in the editor
    // a shortcut with Ctrl or Shift needs them held, and Shift held with a key whose
    // shortcut has no Shift still gives that shortcut.
    std::optional<KeyAction> actionOf(const Control& pressed, KeyPlace place) const;
    // "H or F1", "K", "Ctrl+Z", "Left click", "none": the keys and mouse buttons of an
    // action as the player reads them.
    std::string namesOf(KeyAction action) const;
    // "A", "D-pad up or X"; empty when no pad button gives the action.
    std::string padNamesOf(KeyAction action) const;

    // Gives the action this one key or mouse button (its pad buttons stay), taking it
    // from every other action of the same place.
    void bind(KeyAction action, const Control& control);
    // Gives the action this one pad button in place of its own (its keys stay), taking it
    // from every other action of the same place.
    void bindPad(KeyAction action, const Control& button);
    // True when the settings named the action's pad button.
    bool padChosen(KeyAction action) const;

    // The same bindings as the window system reports the keys on a keyboard layout: the
    // keys the settings file named and the editor's shortcuts are the keys that print
    // their symbol there (Ctrl+Z undoes on the key marked Z); the game's other keys keep
    // their places. A key so found is taken from the untouched actions beside it.
    KeyBindings onLayout(const LayoutKeyFinder& findOnLayout) const;

    bool operator==(const KeyBindings&) const = default;

  private:
    std::array<std::vector<Control>, keyActionCount> controls;
    std::array<bool, keyActionCount> named{};
    std::array<bool, keyActionCount> padNamed{};
};

}  // namespace velmora
