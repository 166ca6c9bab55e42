// Medals are earned by replays only: a replay is played again on the level, and it earns
// the goals its re-simulated flight reaches, when that flight is the one it recorded and
// the goals were set on these very contents.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/level_goals.hpp"
#include "replay/replay.hpp"
#include "replay/replay_player.hpp"
#include "world/level.hpp"

namespace velmora {

struct MedalVerdict {
    // The replay played again on the level.
    ReplayPlayback playback;
    // The replay, the level and the goals belong together and the playback is the
    // recorded attempt: only then does `reached` hold anything.
    bool proven = false;
    // The goals reached, in the goals' order.
    std::vector<GoalKind> reached;

    // The medals as the progress file keeps them, one bit per goal kind.
    std::uint8_t medalBits() const;
};

// `level`: playable, registered, as loaded.
MedalVerdict judgeMedals(const Level& level, const LevelGoals& goals, const Replay& replay);

// The goal's shot as a replay the game would record on the level: launched at once, boxes
// at their ticks, its outcome the one flying it gives.
Replay goalReplay(const Level& level, const Goal& goal, const std::string& programVersion);

// The bit of a goal kind.
inline std::uint8_t medalBit(GoalKind kind) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(kind));
}

}  // namespace velmora
