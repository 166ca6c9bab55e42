// The rest between two frames, spent waiting for the window system's events: a key or a
// click ends a long rest at once, so the game answers as quickly as it did without one.
#pragma once

#include "app/platform/frame_pacer.hpp"

struct GLFWwindow;

namespace velmora {

// The pacer for the window's monitor (the primary one while windowed).
FramePacer framePacerFor(GLFWwindow* window);

// Takes the window's events, waiting for them until the pacer's rest is over; an event
// that ends the wait early (or was already waiting) counts as the player's input. `clock`
// is the window system's clock.
void restAfterFrame(FramePacer& pacer, bool still, double (*clock)());

}  // namespace velmora
