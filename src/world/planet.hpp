// Planet: a visible round body that can be marked by a box.
#pragma once

#include <cstdint>

#include "world/point_mass.hpp"

namespace velmora {

class Planet : public PointMass {
  public:
    // Handed unchanged to the lit shader.
    Vec3 color{0.0f, 0.0f, 0.0f};
    // Percent: 0 unmarked, 1..99 growing one per update, 100 fully marked.
    std::uint32_t mark = 0;

    using PointMass::PointMass;

    void update() override;
    // Starts the mark only when the body is still unmarked.
    void setMark(unsigned value) override;
    std::string_view typeName() const override;

  protected:
    void advanceMark();
};

}  // namespace velmora
