/*
 * Draws single shapes with a program the caller chooses: a disc by scaling one shared mesh through
 * its model matrix, a rectangle by uploading its corners in screen coordinates and leaving the
 * model matrix at identity.
 */
#include "render/shapes.hpp"

#include <array>

#include "render/mesh_drawing.hpp"
#include "render/transforms.hpp"
#include "render/uniforms.hpp"
#include "render/vertex_array.hpp"

namespace velmora {

void drawCircle(const PointMass& body, GLuint program, float radius, float depth) {
    drawMesh(unitCircle, program, placement(body.position, depth, radius));
}

void drawRect(GLuint program, float x, float y, float width, float height, Vec4 color) {
    glUseProgram(program);
    setUniform(program, "color", color);
    const std::array<Vec2, 6> corners{{{x, y},
                                       {x, y + height},
                                       {x + width, y + height},
                                       {x, y},
                                       {x + width, y},
                                       {x + width, y + height}}};
    // Built on the first call, so a GL context must be current by then; each call refills it.
    static VertexArray vertices(VertexLayout::Positions);
    vertices.upload(corners.data(), sizeof(corners), GL_STREAM_DRAW);
    setUniform(program, "model", identityMatrix());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
}

}  // namespace velmora
