// GhostFlight: the best win on a level flown again beside the player's attempt, tick for
// tick from the launch, in a world of its own. It only reads the player's game, so it can
// never change the player's attempt.
#pragma once

#include <cstdint>

#include "replay/replay.hpp"
#include "replay/replay_driver.hpp"
#include "rules/flight_trail.hpp"
#include "rules/game.hpp"
#include "world/level.hpp"

namespace velmora {

class GhostFlight {
  public:
    // `level`: the level as loaded, registered, before any tick.
    GhostFlight(const Level& level, Replay replay);
    GhostFlight(const GhostFlight&) = delete;
    GhostFlight& operator=(const GhostFlight&) = delete;

    // After each tick of the player's game: the ghost flies one tick whenever the
    // player's world moved in flight, so pausing stops both and a restart starts both anew.
    void follow(const Game& player);

    // Launched and not yet landed or lost: where it is.
    bool flying() const;
    // Seen at all: launched, landed included.
    bool shown() const { return driver.flightTick() > 0; }
    const SpaceShip& ship() const { return game.ship; }
    const FlightTrail& trail() const { return path; }
    std::uint64_t flightTick() const { return driver.flightTick(); }

  private:
    void flyOneTick();

    Level level;
    InputState input;
    double now = 0.0;
    Game game;
    ReplayDriver driver;
    FlightTrail path;
};

}  // namespace velmora
