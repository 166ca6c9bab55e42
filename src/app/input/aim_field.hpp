// The field an aim is typed into (its key opens it): the characters typed go into it, Enter
// reads it as an aim, Backspace takes a character back and Escape leaves it. While it is
// open it takes every key, so typing a digit or a letter does nothing else.
#pragma once

#include "app/input/overlay_keys.hpp"
#include "settings/control.hpp"

namespace velmora {

// The longest text the field keeps: more than any aim needs.
inline constexpr std::size_t aimFieldLength = 24;

// True when the open field took the control's event; a release is never taken, so a key
// held as the field opened is let go where it was pressed.
bool handleAimFieldControl(Overlays& overlays, const Control& control, Phase phase);
// A character typed while the field is open; others are not the field's.
void typeIntoAimField(Overlays& overlays, char32_t character);

}  // namespace velmora
