#include "render/field_view.hpp"

#include "render/transforms.hpp"
#include "render/uniforms.hpp"
#include "render/vertex_array.hpp"

namespace velmora {
namespace {

constexpr float fieldDepth = 0.8f;

}  // namespace

void drawFieldView(const FieldGrid& grid, GLuint program) {
    static VertexArray mesh(VertexLayout::PositionsAndWeights);
    mesh.upload(grid.vertices.data(), grid.vertices.size() * sizeof(float), GL_STREAM_DRAW);
    glUseProgram(program);
    setUniform(program, "model", translateMatrix(identityMatrix(), Vec3{0.0f, 0.0f, fieldDepth}));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(grid.vertexCount()));
}

}  // namespace velmora
