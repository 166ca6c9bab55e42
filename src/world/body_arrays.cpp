/*
 * Copies listed bodies into padded float arrays that can be read in blocks of eight.
 */
#include "world/body_arrays.hpp"

#include <limits>

namespace velmora {

void BodyArrays::assign(std::span<PointMass* const> bodies) {
    count = bodies.size();
    // Rounds up to whole blocks: 9 bodies give 16 slots, 8 give 8.
    const std::size_t padded = (count + 7) / 8 * 8;
    x.assign(padded, 0.0f);
    y.assign(padded, 0.0f);
    mass.assign(padded, 0.0f);
    radius.assign(padded, -std::numeric_limits<float>::infinity());
    for (std::size_t i = 0; i < count; ++i) {
        x[i] = bodies[i]->position.x;
        y[i] = bodies[i]->position.y;
        mass[i] = bodies[i]->mass;
        radius[i] = bodies[i]->radius;
    }
}

}  // namespace velmora
