// The projection of the virtual screen and the matrix operations that place a shape.
//
// Matrices are column-major and go to the shaders untransposed. A model matrix is always
// built as translate (x, y, depth), then rotate about (0, 0, 1), then scale (sx, sy, 0).
#pragma once

#include "world/math.hpp"

namespace velmora {

// Orthographic: x 0..1280, y 0..720 (upwards), z -1..1; (x, y, z) lands at
// (x / 640 - 1, y / 360 - 1, -z), so a larger z is nearer the viewer.
extern const Mat4 projectionMatrix;

Mat4 identityMatrix();
// m x T(v): column 3 becomes column0 * v.x + column1 * v.y + column2 * v.z + column3.
Mat4 translateMatrix(const Mat4& m, Vec3 v);
// m x R, R the right-handed rotation by angle (radians) about the normalised axis.
Mat4 rotateMatrix(const Mat4& m, float angle, Vec3 axis);
// m x S(v): columns 0, 1 and 2 multiplied by v.x, v.y and v.z.
Mat4 scaleMatrix(const Mat4& m, Vec3 v);

}  // namespace velmora
