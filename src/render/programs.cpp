/*
 * Turns pairs of shader files into linked programs and prints what goes wrong on the way. Each
 * build runs straight through: read both texts, compile both stages, link, free the stages and set
 * the projection. A failure does not stop it, so one run reports the errors of all the programs.
 */
#include "render/programs.hpp"

#include <iostream>
#include <optional>
#include <string_view>
#include <utility>

#include "render/shader_steps.hpp"
#include "render/uniforms.hpp"

namespace velmora {
namespace {

// Driver logs are cut here, terminator included.
constexpr GLsizei infoLogSize = 512;

// An unreadable file is reported and yields empty text, which is still handed to the compiler;
// further messages about the same program can follow from that.
std::string readSource(const std::string& path) {
    std::optional<std::string> text = readShaderFile(path);
    if (!text) {
        std::cout << "Could not open " << path << '\n';
        return {};
    }
    return std::move(*text);
}

GLuint compile(GLenum kind, const std::string& source, const std::string& label) {
    const BuiltObject shader = compileStage(kind, source);
    // The shader's name is returned even after a failed compile, because the caller still links
    // with it and has to delete it.
    if (!shader.ok) {
        // Zeroed first, so it prints as an empty string if the driver writes no log.
        char log[infoLogSize] = {};
        glGetShaderInfoLog(shader.id, infoLogSize, nullptr, log);
        std::cout << "ERROR::SHADER::" << label << "::COMPILATION_FAILED\n" << log;
    }
    return shader.id;
}

}  // namespace

GLuint createShaderProgram(const std::string& vertexName, const std::string& fragmentName) {
    const std::string vertexSource = readSource("shaders/" + vertexName + ".vsh");
    const std::string fragmentSource = readSource("shaders/" + fragmentName + ".fsh");

    const GLuint vertexShader = compile(GL_VERTEX_SHADER, vertexSource, vertexName);
    const GLuint fragmentShader = compile(GL_FRAGMENT_SHADER, fragmentSource, fragmentName);

    const BuiltObject program = linkStages(vertexShader, fragmentShader);
    if (!program.ok) {
        char log[infoLogSize] = {};
        glGetProgramInfoLog(program.id, infoLogSize, nullptr, log);
        std::cout << "ERROR::SHADER::PROGRAM::LINKING_FAILED\n" << log;
    }
    // linkStages has already detached both stages, so deleting them here frees them at once; the
    // program keeps its linked code.
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);

    useWithProjection(program.id);
    return program.id;
}

Programs buildPrograms() {
    Programs programs;
    // Five of the programs share the vertex stage vDefault, but each build reads and compiles it
    // anew, so an error in that file is printed five times.
    programs.simpleProgram = createShaderProgram("vDefault", "fSimple");
    programs.lightingProgram = createShaderProgram("vDefault", "fLighting");
    programs.gravFieldProgram = createShaderProgram("vDefault", "fGravField");
    programs.atmosphereProgram = createShaderProgram("vDefault", "fAtmosphere");
    programs.gradientProgram = createShaderProgram("vDefault", "fGradient");
    programs.fieldViewProgram = createShaderProgram("vOutColor", "fInColor");
    programs.textProgram = createShaderProgram("vText", "fText");
    programs.guiProgram = createShaderProgram("vGUI", "fAlpha");
    return programs;
}

void setLight(const Programs& programs) {
    glUseProgram(programs.lightingProgram);
    // The dotted names address single members of the shader's light struct.
    setUniform(programs.lightingProgram, "light.color", Vec3{255.0f, 255.0f, 255.0f});
    setUniform(programs.lightingProgram, "light.direction", Vec3{1.0f, -1.0f, 0.0f});
}

}  // namespace velmora
