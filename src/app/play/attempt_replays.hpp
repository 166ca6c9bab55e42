// AttemptReplays: every finished attempt recorded, proven and kept, and the ghost of the
// best win on the level being played. It follows the game from the loop like the rest of
// the player's guide and never changes the game.
#pragma once

#include <iosfwd>
#include <optional>

#include "render/scene.hpp"
#include "replay/ghost_flight.hpp"
#include "replay/replay_keeper.hpp"
#include "replay/replay_recorder.hpp"
#include "rules/game.hpp"

namespace velmora {

class AttemptReplays {
  public:
    // Keeps the replays in the player's data folder; problems are told on `out`.
    AttemptReplays(const Game& game, std::ostream& out);

    // After each request the game acted on, and after every tick, with what happened in it.
    void afterRequest(const Game& game, const GameEvents& events);
    void afterTick(const Game& game, const GameEvents& events);

    // The ghost as the frame draws it, while there is one to show.
    std::optional<GhostPicture> ghostPicture() const;

    ReplayKeeper keeper;

  private:
    // The ghost for the level as it was just loaded: its best win on these contents.
    void prepareGhost();

    ReplayRecorder recorder;
    std::optional<GhostFlight> ghost;
};

}  // namespace velmora
