// velmora --replay FILE: the replay's level from levels/, and the game watching it.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "replay/replay.hpp"
#include "world/level.hpp"

namespace velmora {

using ReplayRunner = std::function<int(Level&, const Replay&)>;

// When the first argument is "--replay": reads the file (a file that cannot be used is one
// line on `out` and status 1), then plays its level as `velmora NAME` would, watching it.
// Otherwise nothing happens.
std::optional<int> answerReplayOption(const std::vector<std::string>& arguments, std::istream& in,
                                      std::ostream& out, const ReplayRunner& run);

}  // namespace velmora
