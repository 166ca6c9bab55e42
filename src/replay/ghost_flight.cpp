/*
 * Flies a recorded replay beside the player's own flight, in a separate game over a cloned level.
 * Each call to follow made while the player is flying moves it on by one tick and records the
 * ship's position, until its own game is over.
 */
#include "replay/ghost_flight.hpp"

#include <utility>

#include "world/units.hpp"

namespace velmora {

// The game's clock reads now through this, so the object must stay at the address where it was
// built.
GhostFlight::GhostFlight(const Level& source, Replay replay)
    : level(source.clone()),
      game(
          level, input, [this] { return now; }, GameOptions{.views = false}),
      driver(std::move(replay)) {}

bool GhostFlight::flying() const {
    return shown() && !game.session.gameOver;
}

void GhostFlight::flyOneTick() {
    now += 1.0 / ticksPerSecond;
    game.beginFrame(now);
    driver.beforeTick(game);
    game.tick();
}

void GhostFlight::follow(const Game& player) {
    const bool playerFlew = player.ship.launchState != LaunchState::Resting &&
                            player.session.flightTicks > 0 && !player.input.paused;
    if (!playerFlew || (shown() && game.session.gameOver)) {
        return;
    }
    if (!shown()) {
        // Its own wait before its launch, at once: the player sees only the flight.
        while (driver.flightTick() == 0) {
            flyOneTick();
        }
        path.beginFlight();
    } else {
        flyOneTick();
    }
    path.record(game.ship.position);
}

}  // namespace velmora
