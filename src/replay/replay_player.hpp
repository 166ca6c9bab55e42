// Playing a replay headless: the attempt its inputs give on a level, and whether that is
// the attempt it recorded.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "replay/replay.hpp"
#include "rules/game.hpp"
#include "world/level.hpp"

namespace velmora {

struct ReplayPlayback {
    // Empty when the attempt had not ended by the recorded end tick: it was still flying.
    std::optional<AttemptEnd> end;
    // The flight tick it ended in, or the recorded end tick it was still flying at.
    std::uint32_t ticks = 0;
    std::uint32_t score = 0;

    bool matches(const RecordedOutcome& outcome) const {
        return end == outcome.end && ticks == outcome.ticks && score == outcome.score;
    }
};

// Sees the game after every tick of the flight, the launch tick first.
using ReplayTickObserver = std::function<void(std::uint32_t flightTick, const Game& game)>;

// Plays the replay on a copy of a playable, registered level as it was loaded, up to the
// end of the attempt or the recorded end tick, whichever comes first. The level itself is
// left as it is.
ReplayPlayback playReplay(const Level& level, const Replay& replay,
                          const ReplayTickObserver& afterTick = {});

// "result: won ticks: 812 score: 200", as the level tool's simulate prints an attempt.
std::string playbackLine(const ReplayPlayback& playback);

enum class ReplayVerdict { Matches, LevelChanged, OutcomeDiffers };

// The level is judged first: on another level a different outcome says nothing.
ReplayVerdict judgeReplay(const Level& level, const Replay& replay, const ReplayPlayback& playback);

// "matches", "level changed", "outcome differs (recorded with 1.0.0)".
std::string verdictText(ReplayVerdict verdict, const Replay& replay);

}  // namespace velmora
