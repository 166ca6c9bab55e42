// BlackHole: a planet that never moves and whose mark never advances.
#pragma once

#include "world/planet.hpp"

namespace velmora {

// Radius per unit of mass given to every black hole by the level reader.
inline constexpr float blackHoleRadiusPerMass = 0.22358906f;

class BlackHole : public Planet {
  public:
    using Planet::Planet;

    void update() override;
    // Black holes report the planet kind.
    std::string_view typeName() const override;
};

}  // namespace velmora
