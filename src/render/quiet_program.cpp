/*
 * Builds a program with the same steps as the reporting build, but gives up silently at the first
 * failure. The result is either a linked program or 0, with no half-built object left behind.
 */
#include "render/quiet_program.hpp"

#include "render/shader_steps.hpp"

namespace velmora {

std::optional<std::string> readQuietly(const std::string& path) {
    return readShaderFile(path);
}

GLuint linkQuietly(const std::string& vertexSource, const std::string& fragmentSource) {
    const BuiltObject vertexShader = compileStage(GL_VERTEX_SHADER, vertexSource);
    const BuiltObject fragmentShader = compileStage(GL_FRAGMENT_SHADER, fragmentSource);
    GLuint program = 0;
    // Linking is tried only when both stages compiled.
    if (vertexShader.ok && fragmentShader.ok) {
        const BuiltObject linked = linkStages(vertexShader.id, fragmentShader.id);
        if (linked.ok) {
            program = linked.id;
        } else {
            // A failed link still leaves a program object, which the caller would never learn of,
            // so it is deleted here.
            glDeleteProgram(linked.id);
        }
    }
    // Reached on every path, since a stage that failed to compile also has a name to free.
    glDeleteShader(vertexShader.id);
    glDeleteShader(fragmentShader.id);
    if (program != 0) {
        useWithProjection(program);
    }
    return program;
}

}  // namespace velmora
