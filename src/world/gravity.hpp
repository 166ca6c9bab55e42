// The gravity law every attracted object of the game uses.
#pragma once

#include <span>

#include "world/point_mass.hpp"

namespace velmora {

using BodyList = std::span<PointMass* const>;

// Acceleration the bodies exert on a massless object at point, summed in list order.
// A body exactly at the point (or so close that r cubed underflows) has no direction
// to pull in and contributes nothing, so no NaN or infinity ever reaches a state.
Vec2 gravityAt(Vec2 point, BodyList bodies);

// True when point is at most `contact` beyond the surface of any of the bodies.
bool touchesAny(Vec2 point, BodyList bodies, float contact);

}  // namespace velmora
