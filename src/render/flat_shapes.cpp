/*
 * Streams the caller's points into one vertex buffer and draws them at once in a single colour.
 * The ring computes its points on the CPU and passes them through the same draw, so both overwrite
 * that buffer.
 */
#include "render/flat_shapes.hpp"

#include <cmath>
#include <vector>

#include "render/transforms.hpp"
#include "render/uniforms.hpp"
#include "render/vertex_array.hpp"

namespace velmora {

void drawFlat(GLuint program, std::span<const Vec2> points, GLenum primitive, Vec4 color) {
    if (points.empty())
        return;
    glUseProgram(program);
    setUniform(program, "color", color);
    // Made on the first call with points and shared by later ones, so an OpenGL context must be
    // current by then.
    static VertexArray vertices(VertexLayout::Positions);
    vertices.upload(points.data(), points.size_bytes(), GL_STREAM_DRAW);
    setUniform(program, "model", identityMatrix());
    glDrawArrays(primitive, 0, static_cast<GLsizei>(points.size()));
}

void drawRing(GLuint program, Vec2 centre, float radius, Vec4 color) {
    constexpr int segments = 64;
    std::vector<Vec2> points;
    points.reserve(segments);
    // Stops at 63, one step of 5.625 degrees short of the start, because the line loop joins the
    // last point to the first.
    for (int i = 0; i < segments; ++i) {
        const double a = 2.0 * 3.14159265358979 * i / segments;
        points.push_back(centre + radius * Vec2{static_cast<float>(std::cos(a)),
                                                static_cast<float>(std::sin(a))});
    }
    drawFlat(program, points, GL_LINE_LOOP, color);
}

}  // namespace velmora
