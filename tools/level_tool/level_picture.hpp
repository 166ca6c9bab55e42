// A picture of a level as the game frames it, and of one shot's flight over it.
#pragma once

#include "analysis/flight_trace.hpp"
#include "cairo_handles.hpp"
#include "world/level.hpp"

namespace velmora {

inline constexpr int levelPictureWidth = 1280;
inline constexpr int levelPictureHeight = 720;

// The level at its start: bodies in their colours, black holes, point masses with their
// influence discs, the target's flag, moons' orbits and the motion of drifting planets.
// With a flight, its line from launch to end, the end marked and named, and where boxes
// left the ship and the boost was used. caption heads the picture.
CairoSurface drawLevelPicture(const Level& level, const FlightTrace* flight,
                              const std::string& caption);

}  // namespace velmora
