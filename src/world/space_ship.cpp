/*
 * Takes the ship through its launch states: launchProgress() answers the player's requests, and
 * advance() does one tick of motion according to the state. A launch request only changes the
 * state, and the next advance() gives the ship its speed and sets it flying. A boost changes the
 * velocity at once.
 */
#include "world/space_ship.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "world/constants.hpp"

namespace velmora {

SpaceShip::SpaceShip(Planet& start) {
    restOn(start);
}

void SpaceShip::restOn(Planet& start) {
    planet = &start;
    launchState = LaunchState::Resting;
    boostUsed = false;
    restDistance = start.radius + restHeight;
    position = start.position + restDistance * direction(heading);
}

void SpaceShip::rotate(bool clockwise, bool fine) {
    const float step = fine ? fineSteeringStep : steeringStep;
    const bool resting = launchState == LaunchState::Resting;
    if (resting) {
        heading = clockwise ? heading - step : heading + step;
    }
    // The wrap runs in every state. In flight, advance() leaves a negative heading when the ship
    // moves downwards, and a call then only adds a full turn.
    if (heading < 0.0f) {
        heading += fullTurn;
    } else if (heading >= fullTurn) {
        heading -= fullTurn;
    }
    if (resting) {
        launchAngle = heading;
    }
}

void SpaceShip::adjustLaunchSpeed(float delta) {
    // A speed of 3.9 raised by 0.5 stops at 4.0.
    launchSpeed = std::clamp(launchSpeed + delta, minLaunchSpeed, maxLaunchSpeed);
}

void SpaceShip::launchProgress() {
    switch (launchState) {
        case LaunchState::Resting:
            launchState = LaunchState::LaunchRequested;
            return;
        case LaunchState::LaunchRequested:
            std::cout << "Tried to progress launch state during launch\n";
            return;
        case LaunchState::Flying:
            // After the launch tick, each flying tick turns the heading along the velocity, so the
            // boost then speeds the ship up along its path.
            velocity += boostSpeed * direction(heading);
            boostUsed = true;
            launchState = LaunchState::Boosted;
            return;
        case LaunchState::Boosted:
            std::cout << "Boost already used\n";
            return;
        case LaunchState::Landed:
            std::cout << "Space ship already landed\n";
            return;
    }
    std::cout << "launchProgress(): Invalid launch state\n";
}

void SpaceShip::advance(BodyList bodies) {
    switch (launchState) {
        case LaunchState::Resting:
            // The flight overwrites heading but not launchAngle, so a ship put back by restOn()
            // regains its last aim here.
            heading = launchAngle;
            velocity = Vec2{0.0f, 0.0f};
            position = planet->position + restDistance * direction(heading);
            return;
        case LaunchState::LaunchRequested:
            velocity = launchSpeed * direction(heading);
            // Gravity at the rest position already bends the first move. This tick makes no
            // contact test; the first one follows the ship's second move.
            acceleration = gravityAt(position, bodies);
            velocity += acceleration;
            launchState = LaunchState::Flying;
            position += velocity;
            return;
        case LaunchState::Flying:
        case LaunchState::Boosted:
            acceleration = gravityAt(position, bodies);
            velocity += acceleration;
            heading = static_cast<float>(
                std::atan2(static_cast<double>(velocity.y), static_cast<double>(velocity.x)));
            position += velocity;
            if (touchesAny(position, bodies, shipContactDistance)) {
                launchState = LaunchState::Landed;
            }
            return;
        case LaunchState::Landed:
            return;
    }
}

}  // namespace velmora
