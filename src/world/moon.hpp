// Moon: a planet that feels only its parent planet's gravity.
#pragma once

#include "world/planet.hpp"

namespace velmora {

class Moon : public Planet {
  public:
    // Non-owning: a planet of the same level.
    Planet* parent = nullptr;

    using Planet::Planet;

    // The parent's pull plus a push outwards whenever the moon is not moving away,
    // which keeps a loaded circular orbit from decaying; then the mark advances.
    void update() override;
    std::string_view typeName() const override;
};

}  // namespace velmora
