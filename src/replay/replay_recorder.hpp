// ReplayRecorder: follows the game's events from outside its rules and writes down each
// attempt as a replay: the aim and speed at the launch, the ticks the world ran before it, and
// every box, boost and pause by the flight tick it took effect in. A finished attempt is played
// again on the level as it was loaded before it is handed out, so only proven replays leave.
#pragma once

#include <bit>
#include <optional>
#include <string>

#include "replay/replay.hpp"
#include "rules/game.hpp"
#include "world/level.hpp"

namespace velmora {

struct RecordedAttempt {
    Replay replay;
    // Played again, it gave back the recorded outcome. A replay that does not is a fault
    // of the recording, never kept.
    bool proven = false;
};

class ReplayRecorder {
  public:
    // At the start, with the game as set up (its level as loaded).
    ReplayRecorder(const Game& game, std::string programVersion);

    // After each request the game acted on (a frame's requests as one, or each press),
    // with what happened in it; with none, for a pause toggled outside any request.
    void afterRequest(const Game& game, const GameEvents& events);
    // After every tick, with what happened in it.
    void afterTick(const Game& game, const GameEvents& events);

    // The attempt that ended since the last call, if any.
    std::optional<RecordedAttempt> takeFinished();

    // The level as loaded, before any tick ran on it.
    const Level& loadedLevel() const { return loaded; }

  private:
    void startOver(const Game& game);
    void noteLaunch(const Game& game);
    void noteInput(const Game& game, ReplayAction action);
    void notePause(const Game& game);
    // Launched, and the attempt not over yet: its inputs are part of the replay.
    bool taking(const Game& game) const;

    std::string version;
    Level loaded;
    std::uint32_t waited = 0;
    bool launched = false;
    bool ended = false;
    // The launch was from an aim off the tenths grid: it cannot be written down exactly.
    bool exact = true;
    bool paused = false;
    Replay current;
    std::optional<RecordedAttempt> finished;
};

}  // namespace velmora
