/*
 * Moves a body by one tick, calling update() first so that an acceleration set there already
 * counts in the same tick.
 */
#include "world/point_mass.hpp"

#include <cmath>

#include "world/constants.hpp"

namespace velmora {

PointMass::PointMass(float mass, Vec2 position)
    : mass(mass), influenceRadius(influenceRadiusFor(mass)), position(position) {}

void PointMass::update() {}

void PointMass::step() {
    update();
    velocity.x += acceleration.x;
    velocity.y += acceleration.y;
    position.x += velocity.x;
    position.y += velocity.y;
}

void PointMass::setMark(unsigned) {}

std::string_view PointMass::typeName() const {
    return "PointMass";
}

float influenceRadiusFor(float mass) {
    // Solves G * mass / r^2 = 0.01 for r, so four times the mass doubles the radius.
    return std::sqrt(gravitationalConstant * mass / 0.01f);
}

}  // namespace velmora
