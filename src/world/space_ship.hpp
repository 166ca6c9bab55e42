// SpaceShip: the player's ship, aimed on the start planet, launched, boosted once, landed.
#pragma once

#include <cstdint>

#include "world/constants.hpp"
#include "world/gravity.hpp"
#include "world/planet.hpp"

namespace velmora {

enum class LaunchState : std::int32_t {
    Resting = 0,
    LaunchRequested = 1,
    Flying = 2,
    Boosted = 3,
    Landed = 4,
};

inline constexpr float steeringStep = 0.017453294f;
inline constexpr float fineSteeringStep = 0.0017453295f;
inline constexpr float minLaunchSpeed = 1.0f;
inline constexpr float maxLaunchSpeed = 4.0f;
inline constexpr float startLaunchSpeed = 2.0f;
inline constexpr float boostSpeed = 2.0f;
inline constexpr float restHeight = 20.0f;

class SpaceShip : public PointMass {
  public:
    // Non-owning: planet 0 of the level, where the ship rests and restarts.
    Planet* planet = nullptr;
    float restDistance = 0.0f;
    float heading = quarterTurn;
    float launchAngle = quarterTurn;
    float launchSpeed = startLaunchSpeed;
    LaunchState launchState = LaunchState::Resting;
    bool boostUsed = false;

    SpaceShip() = default;
    // Resting on the planet, aimed straight up.
    explicit SpaceShip(Planet& start);

    // Puts the ship back on a (new) start planet; the aim and speed survive.
    void restOn(Planet& start);

    void rotate(bool clockwise, bool fine);
    void adjustLaunchSpeed(float delta);
    // Resting -> LaunchRequested (launch); Flying -> Boosted (boost). Other states
    // print why nothing happened.
    void launchProgress();
    // One tick: placed on the rest circle while resting; otherwise the launch or the
    // flight under the bodies' gravity, with the contact test that lands the ship.
    void advance(BodyList bodies);

    bool inFlight() const {
        return launchState == LaunchState::LaunchRequested || launchState == LaunchState::Flying ||
               launchState == LaunchState::Boosted;
    }
};

}  // namespace velmora
