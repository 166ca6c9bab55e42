#include "world/gravity.hpp"

#include <cmath>

#include "world/constants.hpp"

namespace velmora {

Vec2 gravityAt(Vec2 point, BodyList bodies) {
    Vec2 sum{0.0f, 0.0f};
    for (const PointMass* q : bodies) {
        const Vec2 d = q->position - point;
        const float r = std::sqrt(d.x * d.x + d.y * d.y);
        const float r3 = r * r * r;
        if (!(r3 > 0.0f)) {
            continue;
        }
        const float k = (q->mass * gravitationalConstant) / r3;
        sum.x += d.x * k;
        sum.y += d.y * k;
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
