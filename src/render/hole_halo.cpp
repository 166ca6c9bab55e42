#include "render/hole_halo.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "render/quiet_program.hpp"
#include "render/shapes.hpp"
#include "render/uniforms.hpp"

namespace velmora {
namespace {

// Under the planets (0) and the trajectory (-0.25), over the influence discs (-0.5).
constexpr float haloDepth = -0.3f;
// Where the hole's photon ring ends, in hole radii.
constexpr float ringEnd = 1.2f;

GLuint buildHaloProgram() {
    const std::optional<std::string> vertexSource = readQuietly("shaders/vDefault.vsh");
    const std::optional<std::string> fragmentSource = readQuietly("shaders/fHalo.fsh");
    if (!vertexSource || !fragmentSource) {
        return 0;
    }
    return linkQuietly(*vertexSource, *fragmentSource);
}

}  // namespace

float haloRadius(float holeRadius) {
    return blackHoleGlowRadius(holeRadius);
}

void drawHalo(const BlackHole& hole) {
    static const GLuint program = buildHaloProgram();
    if (program == 0) {
        return;
    }
    const float outer = haloRadius(hole.radius);
    glUseProgram(program);
    setUniform(program, "inner", ringEnd * std::abs(hole.radius) / outer);
    drawCircle(hole, program, outer, haloDepth);
}

}  // namespace velmora
