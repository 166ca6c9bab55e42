// PointMass: the base of every body, and on its own an invisible fixed attractor.
#pragma once

#include <string_view>

#include "world/math.hpp"

namespace velmora {

class PointMass {
  public:
    float mass = 0.0f;
    float radius = 0.0f;
    // Distance at which the body's pull falls to 0.01; drawn around a picked body.
    float influenceRadius = 0.0f;
    Vec2 position{0.0f, 0.0f};
    Vec2 velocity{0.0f, 0.0f};
    Vec2 acceleration{0.0f, 0.0f};

    PointMass() = default;
    PointMass(float mass, Vec2 position);
    virtual ~PointMass() = default;
    PointMass(const PointMass&) = default;
    PointMass& operator=(const PointMass&) = default;
    PointMass(PointMass&&) = default;
    PointMass& operator=(PointMass&&) = default;

    // The body's own work at the start of a tick, before it moves.
    virtual void update();
    // One tick of motion: update, then velocity += acceleration, then position += velocity.
    virtual void step();
    virtual void setMark(unsigned value);
    virtual std::string_view typeName() const;
};

// sqrt(G * mass / 0.01) in floats; NaN-free only for non-negative masses, as loaded.
float influenceRadiusFor(float mass);

}  // namespace velmora
