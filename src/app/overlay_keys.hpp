// The keys added around the game's own key table: the keys overlay (H, F1), the level
// select (L) and the flight trail (V). Their state stays out of the InputState.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace velmora {

struct Overlays {
    bool keysShown = false;
    bool levelSelectShown = false;
    bool trailShown = true;
    // The highlighted row of the level select.
    std::uint32_t cursor = 0;
    // A level chosen in the level select, for the loop to load.
    std::optional<std::uint32_t> chosenLevel;
};

// One key event with the window system's key code and action. Returns true when the
// event was taken here and the game's key table must not see it: only the added keys,
// and while the level select is open, Up, Down and Enter, which move through it and
// choose instead of changing the launch speed. `current` is the level being played,
// where the select opens; `levelCount` the catalogue's size.
bool handleOverlayKey(Overlays& overlays, int key, int action, std::uint32_t current,
                      std::size_t levelCount);

}  // namespace velmora
