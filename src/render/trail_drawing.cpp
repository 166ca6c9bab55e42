/*
 * Draws a path as one line strip: the points go up as they are, in screen coordinates, and the
 * model matrix only sets their depth. The shorter overload fills in the default colour.
 */
#include "render/trail_drawing.hpp"

#include "render/mesh_drawing.hpp"
#include "render/transforms.hpp"
#include "render/uniforms.hpp"
#include "render/vertex_array.hpp"

namespace velmora {
namespace {

// Dim beside the preview's green, bright enough to read over the stars.
constexpr Vec3 trailColor{70.0f, 96.0f, 128.0f};
constexpr float trailDepth = -0.3f;

}  // namespace

void drawTrail(std::span<const Vec2> points, GLuint program) {
    drawTrail(points, program, trailColor);
}

void drawTrail(std::span<const Vec2> points, GLuint program, Vec3 color) {
    if (points.size() < 2) {
        return;
    }
    useProgram(program, color);
    // Shared by both overloads and refilled at each draw.
    static VertexArray path(VertexLayout::Positions);
    path.upload(points.data(), points.size_bytes(), GL_STREAM_DRAW);
    setUniform(program, "model", translateMatrix(identityMatrix(), Vec3{0.0f, 0.0f, trailDepth}));
    glDrawArrays(GL_LINE_STRIP, 0, static_cast<GLsizei>(points.size()));
}

}  // namespace velmora
