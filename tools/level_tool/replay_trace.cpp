/*
 * Plays a replay and gathers the ship's path, the boxes and the boost through a callback that
 * playReplay runs with the tick and the game. Outcome, ticks and score are filled in afterwards
 * from the finished playback.
 */
#include "replay_trace.hpp"

#include "replay/replay_player.hpp"

namespace velmora {
namespace {

Outcome outcomeOf(const ReplayPlayback& playback) {
    if (!playback.end)
        return Outcome::Flying;
    switch (*playback.end) {
        case AttemptEnd::Won:
            return Outcome::Won;
        case AttemptEnd::Lost:
            return Outcome::Lost;
        case AttemptEnd::SignalLost:
            return Outcome::SignalLost;
    }
    return Outcome::Flying;
}

}  // namespace

FlightTrace traceReplay(const Level& level, const Replay& replay) {
    FlightTrace trace;
    std::size_t boxesSeen = 0;
    bool boosted = false;
    const ReplayPlayback playback =
        playReplay(level, replay, [&](std::uint32_t tick, const Game& game) {
            const SpaceShip& ship = game.ship;
            if (trace.path.empty()) {
                // The ship left its rest point with this tick's velocity.
                trace.path.push_back(ship.position - ship.velocity);
            }
            // Landed is tested by name so that the position of the landing is on the path too.
            if (ship.inFlight() || ship.launchState == LaunchState::Landed)
                trace.path.push_back(ship.position);
            // Boxes are expected to be added at the end of the list: with two seen and three
            // present, only index 2 is recorded, with this tick.
            for (; boxesSeen < game.level.boxes.size(); ++boxesSeen) {
                trace.boxes.push_back({tick, game.level.boxes[boxesSeen].position});
            }
            // Only the first tick that shows boostUsed counts, so a trace holds at most one boost.
            if (ship.boostUsed && !boosted) {
                boosted = true;
                trace.boosts.push_back({tick, ship.position});
            }
        });
    trace.result.outcome = outcomeOf(playback);
    trace.result.ticks = playback.ticks;
    trace.result.score = playback.score;
    return trace;
}

}  // namespace velmora
