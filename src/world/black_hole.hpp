// BlackHole: a planet that never moves and whose mark never advances.
#pragma once

#include "world/planet.hpp"

namespace velmora {

// Radius per unit of mass given to every black hole by the level reader.
inline constexpr float blackHoleRadiusPerMass = 0.22358906f;

// How far a black hole of that radius shows: its glow reaches past its photon ring (1.2
// radii) by a few units even round the smallest hole, by about twice its size round a
// large one.
inline float blackHoleGlowRadius(float radius) {
    const float r = radius < 0.0f ? -radius : radius;
    const float beyond = 1.6f * r > 16.0f ? 1.6f * r : 16.0f;
    return 1.2f * r + beyond;
}

class BlackHole : public Planet {
  public:
    using Planet::Planet;

    void update() override;
    // Black holes report the planet kind.
    std::string_view typeName() const override;
};

}  // namespace velmora
