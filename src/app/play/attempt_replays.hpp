// AttemptReplays: every finished attempt recorded, proven and kept, the medals it earns, the
// ghost of the best win on the level being played and the author's ghost, which flies the
// shot of the level's top goal. It follows the game from the loop like the rest of the
// player's guide and never changes the game.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/play/level_medals.hpp"
#include "render/scene.hpp"
#include "replay/ghost_flight.hpp"
#include "replay/replay_keeper.hpp"
#include "replay/replay_recorder.hpp"
#include "rules/game.hpp"

namespace velmora {

class AttemptReplays {
  public:
    // Keeps the replays in the player's data folder; problems are told on `out`. The goals
    // of the campaign's levels are read from their files in the levels folder.
    AttemptReplays(const Game& game, const std::vector<std::string>& campaign, std::ostream& out);

    // After each request the game acted on, and after every tick, with what happened in it.
    void afterRequest(const Game& game, const GameEvents& events);
    void afterTick(const Game& game, const GameEvents& events);

    // The ghost as the frame draws it, while there is one to show.
    std::optional<GhostPicture> ghostPicture() const;
    // The author's ghost the same way, in its own colours.
    std::optional<GhostPicture> authorGhostPicture() const;
    // The level has a top goal whose shot can fly as the author's ghost.
    bool hasAuthorGhost() const { return authorGhost.has_value(); }

    // A friend's flight, from a replay code that matched: from the next load of a level of
    // its numbers on, it flies beside the others in its own colours.
    void raceFriend(Replay replay);
    std::optional<GhostPicture> friendGhostPicture() const;
    // "Friend's flight: won, 301 ticks, score 200", once the friend's ghost has ended.
    std::optional<std::string> friendLine() const;

    ReplayKeeper keeper;
    LevelMedals medals;
    // The last attempt that ended and proved itself, for its code.
    std::optional<Replay> lastFinished;

  private:
    // The ghost for the level as it was just loaded: its best win on these contents.
    void prepareGhost();
    // The author's ghost, once the level's goals are known and before the launch, so that it
    // flies tick for tick from the player's.
    void prepareAuthorGhost(const Game& game);

    // The friend's ghost for the level just loaded, when its numbers are the flight's.
    void prepareFriend();

    ReplayRecorder recorder;
    std::optional<Replay> friendFlight;
    std::optional<GhostFlight> friendGhost;
    std::optional<GhostFlight> ghost;
    std::optional<GhostFlight> authorGhost;
};

}  // namespace velmora
