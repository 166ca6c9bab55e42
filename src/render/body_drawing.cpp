/*
 * Draws the ship, its ghost, boxes, the trajectory preview and the target marker. The bodies share
 * the same steps: useProgram with a colour, then a mesh under a placement built from position,
 * depth, angle and size; the trajectory instead uploads its own points on each call. A stuck box
 * or a marker without a planet returns before the program is touched.
 */
#include "render/body_drawing.hpp"

#include <cmath>

#include "render/mesh_drawing.hpp"
#include "render/transforms.hpp"
#include "render/uniforms.hpp"
#include "render/vertex_array.hpp"
#include "world/constants.hpp"

namespace velmora {
namespace {

constexpr Vec3 shipColor{200.0f, 200.0f, 200.0f};
// Sizes of the craft are half the drawn length: 20 gives a dart 40 units long, and 5 a box 10
// units long.
constexpr float shipSize = 20.0f;
constexpr Vec3 boxColor{152.0f, 80.0f, 6.0f};
constexpr float boxSize = 5.0f;
constexpr float craftDepth = 0.5f;
// Just under craftDepth, so a ghost lies behind the ship where they overlap.
constexpr float ghostDepth = 0.45f;

constexpr Vec3 trajectoryColor{114.0f, 191.0f, 68.0f};
constexpr float trajectoryDepth = -0.25f;

constexpr Vec3 poleColor{178.0f, 178.0f, 178.0f};
constexpr Vec3 flagColor{239.0f, 35.0f, 31.0f};
constexpr float markerSize = 15.0f;
constexpr float flagDepth = 0.0f;

// centre + (cos a * along.x, sin a * along.y), summed in double and rounded to float.
Vec2 onRim(Vec2 centre, double angle, double alongX, double alongY) {
    return {static_cast<float>(centre.x + std::cos(angle) * alongX),
            static_cast<float>(centre.y + std::sin(angle) * alongY)};
}

}  // namespace

void draw(const SpaceShip& ship, GLuint program) {
    useProgram(program, shipColor);
    drawMesh(shipShape, program, placement(ship.position, craftDepth, ship.heading, shipSize));
}

void drawGhostShip(Vec2 position, float heading, GLuint program, Vec3 color) {
    useProgram(program, color);
    drawMesh(shipShape, program, placement(position, ghostDepth, heading, shipSize));
}

void draw(const Box& box, GLuint program) {
    if (box.stuck) {
        return;
    }
    useProgram(program, boxColor);
    drawMesh(boxShape, program, placement(box.position, craftDepth, box.spin, boxSize));
}

void draw(const Trajectory& trajectory, GLuint program) {
    const std::size_t points = trajectory.pointCount();
    if (points < 2) {
        return;
    }
    useProgram(program, trajectoryColor);
    // Starting at the second point pairs the points (1, 2), (3, 4), ... into dashes.
    static VertexArray path(VertexLayout::Positions, sizeof(Vec2));
    // points is a flat list of floats, two to a Vec2, so its byte length counts floats rather than
    // points.
    path.upload(trajectory.points.data(), trajectory.points.size() * sizeof(float), GL_STREAM_DRAW);
    setUniform(program, "model",
               translateMatrix(identityMatrix(), Vec3{0.0f, 0.0f, trajectoryDepth}));
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(points - 1));
}

void draw(const TargetMarker& marker, GLuint program) {
    if (marker.planet == nullptr) {
        return;
    }
    const double radius = marker.planet->radius;
    const double angle = marker.angle;
    // Both distances include the planet's radius. With radius 100 and angle 0 the pole's centre
    // lies 115 along x from marker.position, 15 beyond the rim, and the flag's anchor 113.5; at a
    // quarter turn the anchor lies 115.3 along y, since its two axes use different lengths.
    const Vec2 poleCentre = onRim(marker.position, angle, 15.0 + radius, 15.0 + radius);
    const Vec2 flagAnchor = onRim(marker.position, angle, radius + 13.5, 15.3 + radius);

    useProgram(program, poleColor);
    drawMesh(markerPole, program,
             placement(poleCentre, flagDepth, marker.angle + quarterTurn, markerSize));
    useProgram(program, flagColor);
    drawMesh(markerFlag, program,
             placement(flagAnchor, flagDepth, marker.angle - quarterTurn, markerSize));
}

}  // namespace velmora
