#include "render/uniforms.hpp"

#include <glm/gtc/type_ptr.hpp>

namespace velmora {
namespace {

GLint locationOf(GLuint program, const char* name) {
    return glGetUniformLocation(program, name);
}

}  // namespace

void setUniform(GLuint program, const char* name, Vec3 value) {
    glUniform3fv(locationOf(program, name), 1, glm::value_ptr(value));
}

void setUniform(GLuint program, const char* name, Vec4 value) {
    glUniform4fv(locationOf(program, name), 1, glm::value_ptr(value));
}

void setUniform(GLuint program, const char* name, const Mat4& value) {
    glUniformMatrix4fv(locationOf(program, name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace velmora
