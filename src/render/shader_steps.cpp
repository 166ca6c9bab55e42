/*
 * Holds the single steps of building a shader program, shared by the reporting and the quiet
 * builds. Failures come back as values and nothing is printed, so each caller decides what to
 * report and what to delete.
 */
#include "render/shader_steps.hpp"

#include <fstream>
#include <sstream>

#include "render/transforms.hpp"
#include "render/uniforms.hpp"

namespace velmora {

std::optional<std::string> readShaderFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file gives empty text, not nullopt, which is kept for a file that cannot be opened.
    text << file.rdbuf();
    return text.str();
}

BuiltObject compileStage(GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    // The null length means the text ends at its terminator; OpenGL copies it during the call, so
    // source need not outlive it.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    return {shader, ok == GL_TRUE};
}

BuiltObject linkStages(GLuint vertexShader, GLuint fragmentShader) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertexShader);
    glAttachShader(program, fragmentShader);
    glLinkProgram(program);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    // Detached whether or not the link worked, so a later glDeleteShader frees the stages instead
    // of waiting for the program to go.
    glDetachShader(program, vertexShader);
    glDetachShader(program, fragmentShader);
    return {program, ok == GL_TRUE};
}

void useWithProjection(GLuint program) {
    glUseProgram(program);
    setUniform(program, "projection", projectionMatrix);
}

}  // namespace velmora
