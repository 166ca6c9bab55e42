// velmora --open CODE and velmora --daily [YYYY-MM-DD]: a level, a generated sky or a
// replay from a code, and the sky of a date, played (or watched) like any level.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/replay_option.hpp"
#include "world/level.hpp"

namespace velmora {

// Plays the level, naming its idea when it starts (when there is one).
using LevelRunner = std::function<int(Level&, const std::string& idea)>;

// When the first argument is "--open": a code that cannot be opened is one line on `out`
// and status 1; a level's or a sky's code is played, a replay's watched on the level it
// carries. The name a level of a code plays under is made here, never taken from it.
std::optional<int> answerOpenOption(const std::vector<std::string>& arguments, std::ostream& out,
                                    const LevelRunner& play, const ReplayRunner& watch);

// When the first argument is "--daily": the sky of the date (today in universal time when
// none is given), named daily-YYYY-MM-DD, so its best flight is kept for the day.
std::optional<int> answerDailyOption(const std::vector<std::string>& arguments, std::ostream& out,
                                     const LevelRunner& play);

// The name a level from elsewhere plays and keeps its replays under: its own when it is a
// plain level name (or "NAME (yours)"), else "shared-" and its content hash.
std::string sharedLevelName(const std::string& name, std::uint64_t contentHash);

}  // namespace velmora
