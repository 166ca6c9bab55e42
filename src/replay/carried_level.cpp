/*
 * Rebuilds a level from the text inside a replay, accepting it only when it is playable and its
 * hash matches the replay's.
 */
#include "replay/carried_level.hpp"

#include <sstream>

#include "levels/level_reader.hpp"

namespace velmora {

std::optional<Level> carriedLevel(const Replay& replay) {
    if (replay.levelText.empty())
        return std::nullopt;
    // Whatever parseLevel writes to this stream is discarded with it.
    std::ostringstream remarks;
    Level level = parseLevel(replay.levelText, "carried.lvl", remarks);
    if (!level.playable() || level.contentHash != replay.levelHash)
        return std::nullopt;
    level.name = replay.levelName;
    level.registerBodies();
    return level;
}

}  // namespace velmora
