// Drawing one fixed mesh with a model matrix, and the colour uniform that comes before it.
#pragma once

#include "render/gl.hpp"
#include "render/meshes.hpp"

namespace velmora {

// Makes the program current and sets its "color".
void useProgram(GLuint program, Vec3 color);

// Makes the program current, sets "model" and draws every vertex of the mesh. The colour,
// where the program takes one, is set before. Only for the six fixed meshes: each is
// uploaded on its first draw and kept for the whole run.
void drawMesh(const Mesh& mesh, GLuint program, const Mat4& model);

// Binds the vertex array of one of the six fixed meshes, for many draws of it in a row.
void bindMesh(const Mesh& mesh);

// translate (x, y, depth), rotate by angle about (0, 0, 1), scale (size, size, 0).
Mat4 placement(Vec2 at, float depth, float angle, float size);
// The same without the rotation.
Mat4 placement(Vec2 at, float depth, float size);

}  // namespace velmora
