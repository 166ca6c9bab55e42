// Keys played as the window system hands them over, through the game's edge with the game's
// own controls, for tests of the tables that switch on the actions.
#pragma once

#include "app/input/key_translation.hpp"
#include "app/input/overlay_keys.hpp"

namespace velmora::testing {

// A key's event through the edge and the overlays: true when the overlays took it. A key
// that gives no action reaches nothing and is not taken.
inline bool overlayKey(Overlays& overlays, KeyCode key, Phase phase, std::uint32_t current = 1,
                       std::size_t count = 3) {
    KeyTranslation own;
    const auto event = own.translate(keyControl(key), phase, gamePlaces(overlays.levelSelectShown));
    return event && handleOverlayAction(overlays, *event, current, count);
}

}  // namespace velmora::testing
