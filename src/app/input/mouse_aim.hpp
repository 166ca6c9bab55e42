// The mouse's part in aiming: the pointer read through the playfield's fit, the drag of the
// ship turned into requests of the game, the wheel's speed steps. The game learns of a drag
// only as shots to set, in the order the pointer gave them, as it learns of keys.
#pragma once

#include "app/input/window_actions.hpp"
#include "rules/input_state.hpp"
#include "settings/settings.hpp"

namespace velmora {

// The player's choices of the settings file, as the input follows them.
MouseAim mouseAimOf(const MouseSettings& settings);

// The pointer in virtual-screen units with y upwards, as the world counts.
Vec2 worldPointOf(const PointerPlace& at);
// Where a button went down or came up, y upwards: where the pointer's last move put it, in
// the order the events came. Asked of the window instead, the pointer may have moved on
// already, and a quick press and drag would miss the ship. Before any move, the window's.
Vec2 buttonPoint(InputState& input, const PointerPlace& at);
// The pointer moved: remembered, and a drag under way follows it.
void movePointer(InputState& input, const PointerPlace& at);
// The left button went down: a press on the ship starts a drag (the pick sees the press
// as well, and finds no body there).
void pressAim(InputState& input, const PointerPlace& at);
// The left button came up: the dragged shot is set, a click on the ship launches.
void releaseAim(InputState& input, const PointerPlace& at);
// The right button or Escape: true when a drag was under way, and then the shot from
// before it is back.
bool cancelAim(InputState& input);
// Shift went down or up: a drag under way snaps again where the pointer is.
void refineAim(InputState& input);
// A notch of the wheel: a speed step while aiming with the pointer over the playfield.
void wheelSpeed(InputState& input, const PointerPlace& at, bool up);

}  // namespace velmora
