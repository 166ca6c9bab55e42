// Trajectory: a massless probe that predicts where the resting ship would fly.
#pragma once

#include <cstdint>
#include <vector>

#include "world/body_arrays.hpp"
#include "world/space_ship.hpp"

namespace velmora {

class Trajectory : public PointMass {
  public:
    // Non-owning.
    const SpaceShip* ship = nullptr;
    // A snapshot of the level's registry; the bodies stand still during a prediction.
    std::vector<PointMass*> attractors;
    // x then y of every recorded point; always an odd number of points.
    std::vector<float> points;
    std::uint32_t stepLimit = 2000;

    Trajectory() = default;
    Trajectory(const SpaceShip& ship, std::vector<PointMass*> attractors);

    // Restarts the probe from the ship and runs the whole prediction. Keeps the storage
    // of `points`, so it allocates nothing once the list has grown to its working size.
    void predict();
    void update() override;
    // The prediction loop, from the probe's current state.
    void step() override;

    std::size_t pointCount() const { return points.size() / 2; }

  private:
    void record();

    // The attractors copied into arrays at the start of each run of the loop; the sums
    // of that run read them instead of following a pointer per body.
    BodyArrays frozen;
    bool running = false;
};

}  // namespace velmora
