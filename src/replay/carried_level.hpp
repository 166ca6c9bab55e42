// The level a replay carries, read as the game reads a level file, so that the replay is
// verified and watched where no file of its level is.
#pragma once

#include <optional>

#include "replay/replay.hpp"
#include "world/level.hpp"

namespace velmora {

// The level of the replay's own text, named as the replay names it and registered; empty
// for a replay that carries none (the reader has already checked that the text reads, and
// to the replay's hash).
std::optional<Level> carriedLevel(const Replay& replay);

}  // namespace velmora
