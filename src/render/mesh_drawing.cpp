/*
 * Draws fixed meshes from vertex buffers that stay on the GPU. A caller sets the colour, builds a
 * model matrix with placement and calls drawMesh, which looks the mesh up in a cache shared by all
 * draws and uploads it if it is new.
 */
#include "render/mesh_drawing.hpp"

#include <memory>
#include <vector>

#include "render/transforms.hpp"
#include "render/uniforms.hpp"
#include "render/vertex_array.hpp"

namespace velmora {
namespace {

constexpr Vec3 zAxis{0.0f, 0.0f, 1.0f};

struct UploadedMesh {
    const Mesh* mesh;
    std::unique_ptr<VertexArray> vertices;
};

// The six fixed meshes never change, so each is uploaded on its first draw and kept.
const VertexArray& uploaded(const Mesh& mesh) {
    static std::vector<UploadedMesh> meshes;
    for (const UploadedMesh& entry : meshes) {
        // A mesh is known by its address, not its content: a temporary, or a mesh changed after
        // its first draw, would be drawn from old vertices.
        if (entry.mesh == &mesh) {
            return *entry.vertices;
        }
    }
    // Held by pointer, so the reference returned below stays valid when the vector grows and moves
    // its entries.
    auto vertices = std::make_unique<VertexArray>(VertexLayout::Positions);
    vertices->upload(mesh.vertices.data(), mesh.vertices.size() * sizeof(Vec2), GL_STATIC_DRAW);
    meshes.push_back({&mesh, std::move(vertices)});
    return *meshes.back().vertices;
}

}  // namespace

void bindMesh(const Mesh& mesh) {
    uploaded(mesh).bind();
}

void useProgram(GLuint program, Vec3 color) {
    glUseProgram(program);
    setUniform(program, "color", color);
}

void drawMesh(const Mesh& mesh, GLuint program, const Mat4& model) {
    glUseProgram(program);
    setUniform(program, "model", model);
    bindMesh(mesh);
    glDrawArrays(mesh.primitive, 0, mesh.count());
}

Mat4 placement(Vec2 at, float depth, float angle, float size) {
    const Mat4 moved = translateMatrix(identityMatrix(), Vec3{at.x, at.y, depth});
    // The z scale of 0 flattens the shape, so depth alone sets its z.
    return scaleMatrix(rotateMatrix(moved, angle, zAxis), Vec3{size, size, 0.0f});
}

Mat4 placement(Vec2 at, float depth, float size) {
    const Mat4 moved = translateMatrix(identityMatrix(), Vec3{at.x, at.y, depth});
    return scaleMatrix(moved, Vec3{size, size, 0.0f});
}

}  // namespace velmora
