#include "world/trajectory.hpp"

#include <utility>

#include "world/constants.hpp"

namespace velmora {

Trajectory::Trajectory(const SpaceShip& ship, std::vector<PointMass*> attractors)
    : ship(&ship), attractors(std::move(attractors)) {}

void Trajectory::predict() {
    points.clear();
    position = ship->position;
    if (ship->launchState == LaunchState::Resting) {
        const Vec2 dir = direction(ship->heading);
        velocity = Vec2{dir.x * ship->launchSpeed, dir.y * ship->launchSpeed};
    } else {
        velocity = ship->velocity;
    }
    step();
}

void Trajectory::update() {
    acceleration = gravityAt(position, attractors);
}

void Trajectory::step() {
    for (std::uint32_t i = 0;; ++i) {
        if (i >= stepLimit && pointCount() % 2 == 1) {
            return;
        }
        update();
        velocity += acceleration;
        position += velocity;
        if (i % 10 == 0) {
            record();
        }
        for (const PointMass* q : attractors) {
            if (length(position - q->position) - q->radius <= shipContactDistance) {
                record();
                if (pointCount() % 2 == 1) {
                    return;
                }
            }
        }
    }
}

void Trajectory::record() {
    points.push_back(position.x);
    points.push_back(position.y);
}

}  // namespace velmora
