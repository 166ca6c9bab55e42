// TargetMarker: the flag travelling clockwise round the target planet.
#pragma once

#include "world/planet.hpp"

namespace velmora {

class TargetMarker {
  public:
    // Non-owning: planet 1 of the level.
    const Planet* planet = nullptr;
    Vec2 position{0.0f, 0.0f};
    float angle = 1.6f;

    TargetMarker() = default;
    TargetMarker(const Planet& target, double time);

    // Binds the marker to a (new) target planet.
    void bind(const Planet& target);
    // Follows the planet and moves the flag on: 0.1 radian per second, clockwise.
    void follow(double time);
};

}  // namespace velmora
