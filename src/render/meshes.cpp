/*
 * Builds the fixed meshes' vertex lists, the round ones from angles and the rest from literal
 * corners. This happens during static initialisation and calls no OpenGL function, so no context
 * is needed yet, but another file's static initialiser cannot rely on the lists being filled.
 */
#include "render/meshes.hpp"
#include "world/units.hpp"

#include <cmath>

namespace velmora {
namespace {

constexpr int circleSegments = 100;
constexpr float circleTurn = 6.2831855f;

Vec2 onUnitCircle(double angle) {
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

Mesh makeUnitCircle() {
    Mesh mesh{GL_TRIANGLE_FAN, {{0.0f, 0.0f}}};
    // Goes one step past the full turn: k = 1 gives 3.6 degrees and k = 101 gives 363.6, the same
    // direction, which closes the fan.
    for (int k = 1; k <= circleSegments + 1; ++k) {
        // The angle is formed in single precision, as the table it reproduces was.
        const float angle = static_cast<float>(k) * circleTurn / static_cast<float>(circleSegments);
        mesh.vertices.push_back(onUnitCircle(angle));
    }
    return mesh;
}

Mesh makeStarShape() {
    Mesh mesh{GL_TRIANGLE_FAN, {{0.0f, 0.0f}}};
    // 396 is 36 plus a full turn, so the eleventh rim point closes the tenth triangle.
    for (int degrees = 36; degrees <= 396; degrees += 36) {
        mesh.vertices.push_back(onUnitCircle(degrees * radiansPerDegree));
    }
    return mesh;
}

}  // namespace

const Mesh unitCircle = makeUnitCircle();
const Mesh starShape = makeStarShape();
// The halves share the nose-to-notch edge but wind in opposite directions, as do the pairs below,
// so face culling would drop one of each.
const Mesh shipShape{
    GL_TRIANGLES,
    {{-1.0f, 0.42f}, {1.0f, 0.0f}, {-0.5f, 0.0f}, {-1.0f, -0.42f}, {1.0f, 0.0f}, {-0.5f, 0.0f}}};
const Mesh boxShape{GL_TRIANGLES,
                    {{-1.0f, -0.75f},
                     {-1.0f, 0.75f},
                     {1.0f, 0.75f},
                     {-1.0f, -0.75f},
                     {1.0f, -0.75f},
                     {1.0f, 0.75f}}};
const Mesh markerPole{GL_TRIANGLES,
                      {{-0.05f, -1.0f},
                       {-0.05f, 1.0f},
                       {0.05f, 1.0f},
                       {-0.05f, -1.0f},
                       {0.05f, -1.0f},
                       {0.05f, 1.0f}}};
const Mesh markerFlag{
    GL_TRIANGLES,
    {{0.0f, 0.2f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.2f}, {1.0f, 0.2f}, {1.0f, 1.0f}}};

}  // namespace velmora
