/*
 * Flies a probe from the ship's current state and records its path. predict() sets the start, then
 * step() runs the whole flight in one call, with update() supplying the gravity. A touched body or
 * the step limit ends the loop, but only at an odd number of points.
 */
#include "world/trajectory.hpp"

#include <utility>

#include "world/constants.hpp"
#include "world/gravity_lanes.hpp"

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
    acceleration = running ? gravityAt(fastestGravityPath(), position, frozen)
                           : gravityAt(position, attractors);
}

void Trajectory::step() {
    frozen.assign(attractors);
    running = true;
    const GravityPath path = fastestGravityPath();
    for (std::uint32_t i = 0;; ++i) {
        // With a limit of 2000 and no touch, steps 0 to 1990 record 200 points; step 2000 adds the
        // 201st and the loop ends at 2001.
        if (i >= stepLimit && pointCount() % 2 == 1) {
            break;
        }
        update();
        velocity += acceleration;
        position += velocity;
        if (i % 10 == 0) {
            record();
        }
        // Each touched body records the position once, in list order, until the count
        // of points is odd: so only how many bodies are touched matters.
        const std::size_t touched = countTouching(path, position, frozen, shipContactDistance);
        if (touched > 0) {
            record();
            // From 5 points, one touched body gives 6 and the flight goes on, while two give 7 and
            // end it.
            if (pointCount() % 2 == 0 && touched > 1) {
                record();
            }
            if (pointCount() % 2 == 1) {
                break;
            }
        }
    }
    running = false;
}

void Trajectory::record() {
    points.push_back(position.x);
    points.push_back(position.y);
}

}  // namespace velmora
