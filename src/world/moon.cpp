#include "world/moon.hpp"

#include "world/constants.hpp"

namespace velmora {

void Moon::update() {
    const Vec2 rel = position - parent->position;
    const float dot = rel.x * velocity.x + rel.y * velocity.y;
    const float speed = length(velocity);

    Vec2 correction{0.0f, 0.0f};
    const float dist = length(rel);
    // A moon sitting on its parent's centre has no outward direction: no push.
    if (dot < 0.01f && dist > 0.0f) {
        correction = (rel * (1.0f / dist)) * (speed * speed / dist);
    }

    const Vec2 d = parent->position - position;
    const float r = length(d);
    const float r3 = r * r * r;
    // Same rule as the gravity law: a zero distance pulls nowhere.
    const Vec2 pull = r3 > 0.0f ? d * ((gravitationalConstant * parent->mass) / r3) : Vec2{0.0f};
    acceleration = pull + correction;

    advanceMark();
}

std::string_view Moon::typeName() const { return "Moon"; }

}  // namespace velmora
