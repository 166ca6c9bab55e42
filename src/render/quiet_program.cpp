#include "render/quiet_program.hpp"

#include <fstream>
#include <sstream>

#include "render/transforms.hpp"
#include "render/uniforms.hpp"

namespace velmora {
namespace {

GLuint compileQuietly(GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::optional<std::string> readQuietly(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

GLuint linkQuietly(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint vertexShader = compileQuietly(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragmentShader = compileQuietly(GL_FRAGMENT_SHADER, fragmentSource);
    GLuint program = 0;
    if (vertexShader != 0 && fragmentShader != 0) {
        program = glCreateProgram();
        glAttachShader(program, vertexShader);
        glAttachShader(program, fragmentShader);
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        glDetachShader(program, vertexShader);
        glDetachShader(program, fragmentShader);
        if (ok != GL_TRUE) {
            glDeleteProgram(program);
            program = 0;
        }
    }
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);
    if (program != 0) {
        glUseProgram(program);
        setUniform(program, "projection", projectionMatrix);
    }
    return program;
}

}  // namespace velmora
