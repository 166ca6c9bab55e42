// The keys added around the game's own key table: the keys overlay (H, F1), the level
// select (L), the flight trail (V) and the editor (E). Their state stays out of the InputState.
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
    // E: the loop opens the level being played in the editor.
    bool editRequested = false;
    // A level chosen in the level select, for the loop to load.
    std::optional<std::uint32_t> chosenLevel;

    // The keys list or the level select covers the game.
    bool open() const { return keysShown || levelSelectShown; }
};

// One key event with the window system's key code and action. Returns true when the
// event was taken here and the game's key table must not see it: the added keys, and
// while an overlay is open every press but Escape, F, M and Shift (the level select's
// Up, Down and Enter move through it and choose). Releases always pass, so a key let go
// behind an overlay is not left held. `current` is the level being played,
// where the select opens; `levelCount` the catalogue's size.
bool handleOverlayKey(Overlays& overlays, int key, int action, std::uint32_t current,
                      std::size_t levelCount);

}  // namespace velmora
