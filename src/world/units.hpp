// The units the whole game measures in: the playfield's virtual-screen units, the tick as
// time, and the degree. Whatever sizes the field, counts ticks as seconds or turns degrees
// into radians reads them here.
#pragma once

#include <numbers>

namespace velmora {

// The playfield: x 0 to 1280 from the left, y 0 to 720 from the bottom, whatever the size
// of the window it is stretched over.
inline constexpr float screenWidth = 1280.0f;
inline constexpr float screenHeight = 720.0f;

// Ticks in a second at the normal time scale. Every motion is measured per tick, so this is
// also the rate of the attempt's own clock.
inline constexpr double ticksPerSecond = 120.0;

// One degree in radians: pi / 180 rounded once, to double (0.017453292519943295).
inline constexpr double radiansPerDegree = std::numbers::pi / 180.0;
// The same rounded to float: 0.017453292f, bits 0x3C8EFA35, the float nearest to pi / 180.
// Rounding the double once more gives that float, and so does the nine-digit literal the
// level files' angles have always been turned with; both are held to it here, so neither
// way of writing it can drift from the other.
inline constexpr float radiansPerDegreeFloat = static_cast<float>(radiansPerDegree);
static_assert(radiansPerDegreeFloat == 0.017453292f);

}  // namespace velmora
