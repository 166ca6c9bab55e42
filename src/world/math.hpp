// Small value types of the virtual screen and the angle helper every body uses.
#pragma once

#include <cmath>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace velmora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

// The unit vector at an angle, with the cosine and sine taken in double precision and
// rounded to float, so the ship, its preview and the level reader agree to the last bit.
inline Vec2 direction(float angle) {
    const double a = angle;
    return {static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))};
}

inline float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace velmora
