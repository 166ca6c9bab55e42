#include "world/gravity.hpp"

#include <cmath>

#include "world/constants.hpp"

namespace velmora {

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
