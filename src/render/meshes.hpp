// The six fixed meshes every body is drawn from, in each shape's own units.
#pragma once

#include <vector>

#include "render/gl.hpp"
#include "world/math.hpp"

namespace velmora {

struct Mesh {
    GLenum primitive = GL_TRIANGLES;
    std::vector<Vec2> vertices;

    GLsizei count() const { return static_cast<GLsizei>(vertices.size()); }
};

// Fan of 100 triangles round (0, 0): the disc of radius 1; vertex 101 repeats vertex 1.
extern const Mesh unitCircle;
// Fan of 10 triangles: a decagon of radius 1 starting at 36 degrees.
extern const Mesh starShape;
// A dart pointing along +x with its notched tail at x = -0.5.
extern const Mesh shipShape;
// A 2 x 1.5 rectangle centred on the origin.
extern const Mesh boxShape;
// A 0.1 x 2 bar centred on the origin.
extern const Mesh markerPole;
// A 1 x 0.8 rectangle from x 0 to 1, y 0.2 to 1.
extern const Mesh markerFlag;

}  // namespace velmora
