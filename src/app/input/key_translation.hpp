// The keys the player chose, turned into the keys the game's key table knows: a key the
// settings give an action arrives as that action's own key, and an action's own key that
// was given away does nothing. With no keys chosen every key passes as it is.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>

#include "settings/key_bindings.hpp"

namespace velmora {

// The key the window system reports for the key that prints a symbol (letters, digits,
// punctuation) on the player's keyboard layout; nothing when no key prints it.
using LayoutKeyFinder = std::function<std::optional<int>(int printedCode)>;

class KeyTranslation {
  public:
    // Every key as it is.
    KeyTranslation() = default;
    // Keys named in the settings by a printed symbol are looked up with `findOnLayout`.
    KeyTranslation(const KeyBindings& keys, const LayoutKeyFinder& findOnLayout);

    // The key the game's tables should see for a key event; nothing when the key does
    // nothing. `levelSelect`: the level select is open, where its own keys count.
    std::optional<int> translate(int key, bool levelSelect) const;

  private:
    // Reported key -> the game's own key, per place.
    std::map<int, int> game;
    std::map<int, int> levelSelect;
    // Every action's own key: one that is not in the maps above was given away.
    std::set<int> ownKeys;
};

}  // namespace velmora
