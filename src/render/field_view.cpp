#include "render/field_view.hpp"

#include <cstdint>
#include <vector>

#include "render/transforms.hpp"
#include "render/uniforms.hpp"
#include "render/vertex_array.hpp"

namespace velmora {
namespace {

constexpr float fieldDepth = 0.8f;

void useFieldProgram(GLuint program) {
    glUseProgram(program);
    setUniform(program, "model", translateMatrix(identityMatrix(), Vec3{0.0f, 0.0f, fieldDepth}));
}

// The cells' corners in the triangle list's order; see FieldGrid::sampleVertices.
std::vector<std::uint32_t> cellIndices(std::size_t samples, std::size_t perColumn) {
    std::vector<std::uint32_t> indices;
    const std::size_t columns = samples / perColumn;
    indices.reserve((columns - 1) * (perColumn - 1) * 6);
    for (std::size_t c = 0; c + 1 < columns; ++c) {
        for (std::size_t r = 0; r + 1 < perColumn; ++r) {
            const auto i = static_cast<std::uint32_t>(c * perColumn + r);
            const auto g = static_cast<std::uint32_t>(i + perColumn);
            indices.insert(indices.end(), {i, i + 1, g + 1, i, g, g + 1});
        }
    }
    return indices;
}

// The sample buffer and its index list, kept for the run like the other vertex arrays.
class IndexedField {
  public:
    IndexedField() : mesh(VertexLayout::PositionsAndWeights) { glGenBuffers(1, &indexBuffer); }

    void draw(const FieldGrid& grid) {
        const std::size_t samples = grid.sampleVertices.size() / 4;
        mesh.upload(grid.sampleVertices.data(), grid.sampleVertices.size() * sizeof(float),
                    GL_STREAM_DRAW);
        // The element buffer binding belongs to the vertex array bound by upload.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        if (samples != indexedSamples || grid.samplesPerColumn != indexedPerColumn) {
            const std::vector<std::uint32_t> indices = cellIndices(samples, grid.samplesPerColumn);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                         indices.data(), GL_STATIC_DRAW);
            indexCount = indices.size();
            indexedSamples = samples;
            indexedPerColumn = grid.samplesPerColumn;
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr);
    }

  private:
    VertexArray mesh;
    GLuint indexBuffer = 0;
    std::size_t indexCount = 0;
    std::size_t indexedSamples = 0;
    std::size_t indexedPerColumn = 0;
};

}  // namespace

void drawFieldView(const FieldGrid& grid, GLuint program) {
    if (grid.samplesPerColumn < 2) {
        return;
    }
    static IndexedField field;
    useFieldProgram(program);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    field.draw(grid);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

void drawFieldViewTriangles(const FieldGrid& grid, GLuint program) {
    static VertexArray mesh(VertexLayout::PositionsAndWeights);
    mesh.upload(grid.vertices.data(), grid.vertices.size() * sizeof(float), GL_STREAM_DRAW);
    useFieldProgram(program);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(grid.vertexCount()));
}

}  // namespace velmora
