// app/input/: events turned into actions, no window. Uses rules, settings, render.
//
// Where a key event goes: the overlays and the added keys first, then the game's key table.
#pragma once

#include <cstddef>
#include <cstdint>

#include "app/input/overlay_keys.hpp"
#include "app/input/window_actions.hpp"
#include "rules/input_state.hpp"

namespace velmora {

// One key event with the window system's key code and action. `current` is the level
// select's row of the level being played and `levelCount` its number of rows.
void routeKey(Overlays& overlays, InputState& input, WindowActions& window, int key, int action,
              std::uint32_t current, std::size_t levelCount);

}  // namespace velmora
