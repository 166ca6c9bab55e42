#include <cmath>

#include "render/mesh_drawing.hpp"
#include "render/star_field.hpp"
#include "render/uniforms.hpp"

namespace velmora {
namespace {

constexpr float starDepth = -0.9f;

struct StarLook {
    Vec3 color;
    float size;
};

StarLook lookAt(const Star& star, double time) {
    // The brightest, most jittered stars get a tint and grow a little.
    const float tint = star.offsetLength + star.shade >= 1.8f ? 0.4f : 0.0f;
    const float phase = static_cast<float>(time) + 10.0f * star.offset.x;
    const float bright =
        static_cast<float>(star.shade + 0.1 * std::sin(static_cast<double>(phase)));
    const float dim = (1.0f - tint) * bright;
    const float dy = star.offset.y;
    Vec3 color;
    if (dy < -0.9f) {
        color = {bright, bright, dim};
    } else if (dy < -0.7f) {
        color = {bright, dim, bright};
    } else if (dy < 0.7f) {
        color = {bright, dim, dim};
    } else {
        color = {dim, dim, bright};
    }
    return {color, (tint + bright) * 0.5f + star.offsetLength};
}

}  // namespace

void drawStars(const StarField& stars, GLuint program, const Clock& clock) {
    bindMesh(starShape);
    glUseProgram(program);
    for (const Star& star : stars) {
        const StarLook look = lookAt(star, clock());
        setUniform(program, "color", look.color);
        setUniform(program, "model", placement(star.position, starDepth, look.size));
        glDrawArrays(starShape.primitive, 0, starShape.count());
    }
}

}  // namespace velmora
