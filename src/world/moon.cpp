#include "world/moon.hpp"

#include <cmath>

#include "world/gravity.hpp"

namespace velmora {

void Moon::update() {
    const Vec2 rel = position - parent->position;
    const float dot = rel.x * velocity.x + rel.y * velocity.y;
    const float speed = length(velocity);

    Vec2 correction{0.0f, 0.0f};
    const float dist = length(rel);
    // A moon sitting on its parent's centre has no outward direction, and one so close
    // that the push overflows has no meaningful push: neither gets one.
    if (dot < 0.01f && dist > 0.0f) {
        correction = (rel * (1.0f / dist)) * (speed * speed / dist);
        if (!std::isfinite(correction.x) || !std::isfinite(correction.y)) {
            correction = Vec2{0.0f, 0.0f};
        }
    }

    // Only the parent pulls, by the same law as everywhere else.
    acceleration = pullOf(parent->position - position, parent->mass) + correction;

    advanceMark();
}

std::string_view Moon::typeName() const {
    return "Moon";
}

}  // namespace velmora
