// Box: dropped from the flying ship; falls, spins and sticks to the first body it touches.
#pragma once

#include <vector>

#include "world/gravity.hpp"

namespace velmora {

inline constexpr std::size_t maxBoxes = 3;

class Box : public PointMass {
  public:
    // A snapshot of the level's registry taken when the box was fired.
    std::vector<PointMass*> attractors;
    float spin = 0.0f;
    bool stuck = false;
    bool scored = false;
    // Grows the spin while the box is at rest: minus the ship's velocity when fired.
    Vec2 spinReference{0.0f, 0.0f};

    Box() = default;
    Box(Vec2 position, Vec2 shipVelocity, std::vector<PointMass*> attractors);

    void update() override;
    // The box tick: gravity, spin, motion and the contact that sticks and marks.
    void step() override;
};

}  // namespace velmora
