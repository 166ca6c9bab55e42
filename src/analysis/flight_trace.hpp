// The whole flight of one shot, as a picture of it needs it: where the ship was after
// every tick, where boxes left it and the boost was used, and how the attempt ended.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/attempt.hpp"
#include "world/math.hpp"

namespace velmora {

struct FlightEvent {
    std::uint32_t frame = 0;
    Vec2 position{0.0f, 0.0f};
};

struct FlightTrace {
    // The launch point first, then the ship after each tick of the flight.
    std::vector<Vec2> path;
    std::vector<FlightEvent> boxes;
    std::vector<FlightEvent> boosts;
    AttemptResult result;
};

// Plays the shot as simulate does and records its flight.
FlightTrace traceFlight(const Level& level, const Shot& shot);

}  // namespace velmora
