#include "render/field_view.hpp"

#include <cstdint>
#include <vector>

#include "render/field_program.hpp"
#include "render/transforms.hpp"
#include "render/uniforms.hpp"
#include "render/vertex_array.hpp"

namespace velmora {
namespace {

constexpr float fieldDepth = 0.8f;

void useFieldProgram(GLuint program, FieldPalette palette) {
    glUseProgram(program);
    setUniform(program, "model", translateMatrix(identityMatrix(), Vec3{0.0f, 0.0f, fieldDepth}));
    // Uniforms start at 0, the standard tint: set only where another is chosen or was.
    glUniform1i(glGetUniformLocation(program, "palette"), palette == FieldPalette::Cividis ? 1 : 0);
}

// Over the whole screen: no depth test, no depth written.
template <typename Draw>
void withoutDepth(Draw draw) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    draw();
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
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

// The samples as a texture, one texel each (texel (row, column)), and one quad over the grid
// carrying each corner's place in cells; both kept for the run.
class SampledField {
  public:
    SampledField() : quad(VertexLayout::PositionsAndWeights) {
        glActiveTexture(GL_TEXTURE0 + fieldSamplesUnit);
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glActiveTexture(GL_TEXTURE0);
    }

    void draw(const FieldGrid& grid) {
        const auto rows = static_cast<GLsizei>(grid.samplesPerColumn);
        const auto columns =
            static_cast<GLsizei>(grid.sampleVertices.size() / 4 / grid.samplesPerColumn);
        const float* samples = grid.sampleVertices.data();
        glActiveTexture(GL_TEXTURE0 + fieldSamplesUnit);
        glBindTexture(GL_TEXTURE_2D, texture);
        if (rows != textureRows || columns != textureColumns) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, rows, columns, 0, GL_RGBA, GL_FLOAT,
                         samples);
            textureRows = rows;
            textureColumns = columns;
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, rows, columns, GL_RGBA, GL_FLOAT, samples);
        }
        glActiveTexture(GL_TEXTURE0);

        // The last sample lies where the grid's float steps took it; the quad ends there.
        const float* last = samples + grid.sampleVertices.size() - 4;
        const float x0 = samples[0];
        const float y0 = samples[1];
        const float x1 = last[0];
        const float y1 = last[1];
        const auto c = static_cast<float>(columns - 1);
        const auto r = static_cast<float>(rows - 1);
        const float corners[] = {x0, y0, 0.0f, 0.0f, x0, y1, 0.0f, r,    x1, y1, c, r,
                                 x0, y0, 0.0f, 0.0f, x1, y0, c,    0.0f, x1, y1, c, r};
        quad.upload(corners, sizeof(corners), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }

  private:
    VertexArray quad;
    GLuint texture = 0;
    GLsizei textureRows = 0;
    GLsizei textureColumns = 0;
};

}  // namespace

void drawFieldView(const FieldGrid& grid, GLuint meshProgram, FieldPalette palette) {
    // Built on first use and kept, like the other programs; 0 when it cannot be built.
    static const GLuint samplesProgram = buildFieldSamplesProgram();
    if (samplesProgram == 0) {
        drawFieldViewMesh(grid, meshProgram, palette);
        return;
    }
    drawFieldViewFromSamples(grid, samplesProgram, palette);
}

void drawFieldViewFromSamples(const FieldGrid& grid, GLuint samplesProgram, FieldPalette palette) {
    if (samplesProgram == 0 || grid.samplesPerColumn < 2 ||
        grid.sampleVertices.size() / 4 < 2 * grid.samplesPerColumn) {
        return;
    }
    static SampledField field;
    useFieldProgram(samplesProgram, palette);
    withoutDepth([&] { field.draw(grid); });
}

void drawFieldViewMesh(const FieldGrid& grid, GLuint program, FieldPalette palette) {
    if (grid.samplesPerColumn < 2) {
        return;
    }
    static IndexedField field;
    useFieldProgram(program, palette);
    withoutDepth([&] { field.draw(grid); });
}

void drawFieldViewTriangles(const FieldGrid& grid, GLuint program) {
    static VertexArray mesh(VertexLayout::PositionsAndWeights);
    mesh.upload(grid.vertices.data(), grid.vertices.size() * sizeof(float), GL_STREAM_DRAW);
    useFieldProgram(program, FieldPalette::Standard);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(grid.vertexCount()));
}

}  // namespace velmora
