// A picture of a level as the game frames it, and of one shot's flight over it.
#pragma once

#include "analysis/flight_trace.hpp"
#include "cairo_handles.hpp"
#include "world/level.hpp"
#include "world/units.hpp"

namespace velmora {

// One pixel per unit of the playfield.
inline constexpr int levelPictureWidth = static_cast<int>(screenWidth);
inline constexpr int levelPictureHeight = static_cast<int>(screenHeight);

// The level at its start: bodies in their colours, black holes, point masses with their
// influence discs, the target's flag, moons' orbits and the motion of drifting planets.
// With a flight, its line from launch to end, the end marked and named, and where boxes
// left the ship and the boost was used. caption heads the picture.
CairoSurface drawLevelPicture(const Level& level, const FlightTrace* flight,
                              const std::string& caption);

}  // namespace velmora
