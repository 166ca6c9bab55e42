// The game: set-up, the frame loop and the teardown, on a loaded and registered level.
#pragma once

#include "world/level.hpp"

namespace velmora {

// The exit status: 0 once the window was closed (or no level is left to play), -1 when
// the window or the OpenGL functions could not be had.
int runGame(Level& level);

}  // namespace velmora
