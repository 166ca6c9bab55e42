#include "render/uniforms.hpp"

#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <vector>

namespace velmora {
namespace {

struct CachedLocation {
    GLuint program;
    std::string name;
    GLint location;
};

// A linked program's uniform locations never change, and programs are never relinked or
// deleted, so each name is looked up once per program. The stars alone would otherwise
// cost over a thousand lookups a frame.
GLint locationOf(GLuint program, const char* name) {
    static std::vector<CachedLocation> cache;
    for (const CachedLocation& entry : cache) {
        if (entry.program == program && entry.name == name) {
            return entry.location;
        }
    }
    const GLint location = glGetUniformLocation(program, name);
    cache.push_back({program, name, location});
    return location;
}

}  // namespace

void setUniform(GLuint program, const char* name, float value) {
    glUniform1f(locationOf(program, name), value);
}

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
