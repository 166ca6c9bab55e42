#include "world/gravity.hpp"

#include <cmath>

#include "world/constants.hpp"

namespace velmora {

Vec2 pullOf(Vec2 offset, float mass) {
    const float r = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    const float r3 = r * r * r;
    const float k = (mass * gravitationalConstant) / r3;
    // k is finite, so each component is too: |offset| <= r bounds it by k or by G m / r^2.
    if (!(r3 > 0.0f) || !std::isfinite(k)) {
        return Vec2{0.0f, 0.0f};
    }
    return Vec2{offset.x * k, offset.y * k};
}

Vec2 gravityAt(Vec2 point, BodyList bodies) {
    Vec2 sum{0.0f, 0.0f};
    for (const PointMass* q : bodies) {
        const Vec2 pull = pullOf(q->position - point, q->mass);
        sum.x += pull.x;
        sum.y += pull.y;
    }
    return sum;
}

bool touchesAny(Vec2 point, BodyList bodies, float contact) {
    bool touched = false;
    for (const PointMass* q : bodies) {
        if (length(point - q->position) - q->radius <= contact) {
            touched = true;
        }
    }
    return touched;
}

}  // namespace velmora
