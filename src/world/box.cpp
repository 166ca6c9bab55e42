/*
 * Advances a fired box tick by tick until a contact freezes it.
 */
#include "world/box.hpp"

#include <utility>

#include "world/constants.hpp"

namespace velmora {

Box::Box(Vec2 position, Vec2 shipVelocity, std::vector<PointMass*> attractors)
    : attractors(std::move(attractors)), spinReference(-shipVelocity) {
    this->position = position;
}

void Box::update() {
    acceleration = gravityAt(position, attractors);
}

void Box::step() {
    if (stuck) {
        return;
    }
    update();
    const float speed = length(velocity);
    const Vec2 spinSource = speed != 0.0f ? velocity : spinReference;
    // Uses the velocity from before this tick's acceleration, so it must precede the velocity
    // update.
    spin += spinSource.x * acceleration.x + spinSource.y * acceleration.y;
    velocity += acceleration;
    const Vec2 p = position + velocity;
    // Every body in reach is marked, and the box still moves to p before resting.
    for (PointMass* q : attractors) {
        if (length(p - q->position) - q->radius <= boxContactDistance) {
            stuck = true;
            q->setMark(1);
        }
    }
    position = p;
}

}  // namespace velmora
