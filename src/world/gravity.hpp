// The gravity law every attracted object of the game uses.
#pragma once

#include <cmath>
#include <limits>
#include <span>

#include "world/constants.hpp"
#include "world/point_mass.hpp"

namespace velmora {

using BodyList = std::span<PointMass* const>;

// The pull of a mass at `offset` from a massless object: offset x G m / r cubed. A body
// at the object's point has no direction to pull in, and one so close that the quotient
// overflows has no meaningful size: both contribute nothing, so no NaN or infinity ever
// reaches a velocity or position. Inline and branch-free: it is the inner loop of every
// gravity sum.
inline Vec2 pullOf(Vec2 offset, float mass) {
    const float r = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    const float k = (mass * gravitationalConstant) / (r * r * r);
    // NaN fails the comparison too, so this one test covers 0 / 0, m / 0 and overflow.
    const float finiteK = std::fabs(k) <= std::numeric_limits<float>::max() ? k : 0.0f;
    return Vec2{offset.x * finiteK, offset.y * finiteK};
}

// Acceleration the bodies exert on a massless object at point, summed in list order.
Vec2 gravityAt(Vec2 point, BodyList bodies);

// True when point is at most `contact` beyond the surface of any of the bodies.
bool touchesAny(Vec2 point, BodyList bodies, float contact);

}  // namespace velmora
