#include "world/center_of_mass.hpp"

#include <cmath>

namespace velmora {

void CenterOfMass::compute(BodyList bodies) {
    // Whole units summed exactly in a double: the same as a 32-bit integer count for any
    // sane level, without the overflow a huge mass would cause.
    double total = 0.0;
    Vec2 sum{0.0f, 0.0f};
    for (const PointMass* q : bodies) {
        sum += q->mass * q->position;
        total += std::trunc(static_cast<double>(q->mass));
    }
    if (total == 0.0 || !std::isfinite(total)) {
        return;
    }
    position = sum / static_cast<float>(total);
}

}  // namespace velmora
