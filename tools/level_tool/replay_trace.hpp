// The whole flight of a replay, as a picture of it needs it.
#pragma once

#include "analysis/flight_trace.hpp"
#include "replay/replay.hpp"

namespace velmora {

// Plays the replay as the replay command does and records its flight.
FlightTrace traceReplay(const Level& level, const Replay& replay);

}  // namespace velmora
