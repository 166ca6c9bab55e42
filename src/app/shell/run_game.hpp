// app/shell/: start-up, frames (update, then draw), teardown. Uses app/play, app/editor.
//
// The game: set-up, the frame loop and the teardown, on a loaded and registered level.
#pragma once

#include <cstdint>
#include <string>

#include "replay/replay.hpp"
#include "world/level.hpp"

namespace velmora {

// The exit status: 0 once the window was closed (or no level is left to play), -1 when
// the window or the OpenGL functions could not be had.
int runGame(Level& level);
// The same, watching a replay on the level from the start, and nothing else.
int runGame(Level& level, const Replay* watch);
// The same, with the level's idea named when it starts, as a generated sky's is ("Hidden
// masses: unseen masses bend the flight").
int runNamedIdeaGame(Level& level, const std::string& idea);
// A run of generated levels from the seed and difficulty; the window shows that the first
// is being charted until it is ready.
int runEndlessGame(std::uint64_t seed, std::uint32_t difficulty);

}  // namespace velmora
