// app/input/: events turned into actions, no window. Uses rules, settings, render.
//
// Where a control's event goes: to its action at the edge, then through the overlays and
// the added actions, then to the game's table.
#pragma once

#include <cstddef>
#include <cstdint>

#include "app/input/key_translation.hpp"
#include "app/input/overlay_keys.hpp"
#include "app/input/window_actions.hpp"
#include "rules/input_state.hpp"

namespace velmora {

// The row of the level being played in the level select (`current`) and its number of rows.
struct LevelRows {
    std::uint32_t current = 0;
    std::size_t count = 0;
};

// One action, through the overlays, then the game's table.
void routeAction(Overlays& overlays, InputState& input, WindowActions& window,
                 const ActionEvent& event, LevelRows rows);

// One event of a key, a mouse button or a pad button, from the edge to its effect; a
// control that gives no action where it is pressed does nothing.
void routeControl(KeyTranslation& translation, Overlays& overlays, InputState& input,
                  WindowActions& window, const Control& control, Phase phase, LevelRows rows);

}  // namespace velmora
