/*
 * Forwards gravity sums and contact tests to whichever path fastestGravityPath picks for the
 * processor it runs on.
 */
#include "world/gravity.hpp"

#include <cmath>

#include "world/constants.hpp"
#include "world/gravity_lanes.hpp"

namespace velmora {

Vec2 gravityAt(Vec2 point, BodyList bodies) {
    return gravityAt(fastestGravityPath(), point, bodies);
}

bool touchesAny(Vec2 point, BodyList bodies, float contact) {
    return touchesAny(fastestGravityPath(), point, bodies, contact);
}

}  // namespace velmora
