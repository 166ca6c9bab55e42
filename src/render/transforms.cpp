/*
 * Wraps GLM's transform functions, which multiply the given matrix on the right, so the operation
 * added last acts on a vertex first.
 */
#include "render/transforms.hpp"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "world/units.hpp"

namespace velmora {

const Mat4 projectionMatrix = glm::ortho(0.0f, screenWidth, 0.0f, screenHeight, -1.0f, 1.0f);

Mat4 identityMatrix() {
    // A single scalar fills the diagonal, not every element.
    return Mat4(1.0f);
}

Mat4 translateMatrix(const Mat4& m, Vec3 v) {
    return glm::translate(m, v);
}

Mat4 rotateMatrix(const Mat4& m, float angle, Vec3 axis) {
    return glm::rotate(m, angle, axis);
}

Mat4 scaleMatrix(const Mat4& m, Vec3 v) {
    return glm::scale(m, v);
}

}  // namespace velmora
