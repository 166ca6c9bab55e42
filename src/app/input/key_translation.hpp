// The keys the player chose, turned into the keys the game's key table knows: a key the
// settings give an action arrives as that action's own key, and an action's own key that
// was given away does nothing. With no keys chosen every key passes as it is.
#pragma once

#include <optional>

#include "settings/key_bindings.hpp"

namespace velmora {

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
    std::optional<KeyBindings> reported;
};

}  // namespace velmora
