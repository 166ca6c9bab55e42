// velmora --replay FILE: the replay's level (from levels/, or the player's own levels
// folder for a replay of one of theirs), and the game watching it.
#pragma once

#include <filesystem>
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
// A replay of one of the player's own levels plays on that level's file in `ownFolder`
// (one line and status 1 when it is gone or can no longer be played).
// Otherwise nothing happens.
std::optional<int> answerReplayOption(const std::vector<std::string>& arguments, std::istream& in,
                                      std::ostream& out, const ReplayRunner& run,
                                      const std::filesystem::path& ownFolder);

}  // namespace velmora
