/*
 * Plays one attempt under a per-tick watch that copies the ship's places, each new box and the
 * first sight of the boost into a trace, then adds the attempt's result.
 */
#include "analysis/flight_trace.hpp"

#include "rules/game.hpp"

namespace velmora {

FlightTrace traceFlight(const Level& level, const Shot& shot) {
    FlightTrace trace;
    std::size_t boxesSeen = 0;
    bool boosted = false;
    AttemptWatch watch;
    watch.onTick = [&](std::uint32_t frame, const Game& game) {
        const SpaceShip& ship = game.ship;
        // The landing tick is kept although the ship has by then left flight.
        if (!ship.inFlight() && ship.launchState != LaunchState::Landed)
            return;
        if (trace.path.empty()) {
            // The ship left its rest point with this tick's velocity.
            trace.path.push_back(ship.position - ship.velocity);
        }
        trace.path.push_back(ship.position);
        // boxesSeen outlives the tick, so each box is logged once.
        for (; boxesSeen < game.level.boxes.size(); ++boxesSeen) {
            trace.boxes.push_back({frame, game.level.boxes[boxesSeen].position});
        }
        if (ship.boostUsed && !boosted) {
            boosted = true;
            trace.boosts.push_back({frame, ship.position});
        }
    };
    trace.result = playAttempt(level, shot, watch);
    return trace;
}

}  // namespace velmora
