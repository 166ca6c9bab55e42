#include "render/programs.hpp"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "render/transforms.hpp"
#include "render/uniforms.hpp"

namespace velmora {
namespace {

// Driver logs are cut here, terminator included.
constexpr GLsizei infoLogSize = 512;

std::string readSource(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        std::cout << "Could not open " << path << '\n';
        return {};
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

GLuint compile(GLenum kind, const std::string& source, const std::string& label) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[infoLogSize] = {};
        glGetShaderInfoLog(shader, infoLogSize, nullptr, log);
        std::cout << "ERROR::SHADER::" << label << "::COMPILATION_FAILED\n" << log;
    }
    return shader;
}

void checkLink(GLuint program) {
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[infoLogSize] = {};
        glGetProgramInfoLog(program, infoLogSize, nullptr, log);
        std::cout << "ERROR::SHADER::PROGRAM::LINKING_FAILED\n" << log;
    }
}

}  // namespace

GLuint createShaderProgram(const std::string& vertexName, const std::string& fragmentName) {
    const std::string vertexSource = readSource("shaders/" + vertexName + ".vsh");
    const std::string fragmentSource = readSource("shaders/" + fragmentName + ".fsh");

    const GLuint vertexShader = compile(GL_VERTEX_SHADER, vertexSource, vertexName);
    const GLuint fragmentShader = compile(GL_FRAGMENT_SHADER, fragmentSource, fragmentName);

    const GLuint program = glCreateProgram();
    glAttachShader(program, vertexShader);
    glAttachShader(program, fragmentShader);
    glLinkProgram(program);
    checkLink(program);

    glDetachShader(program, vertexShader);
    glDetachShader(program, fragmentShader);
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);

    glUseProgram(program);
    setUniform(program, "projection", projectionMatrix);
    return program;
}

Programs buildPrograms() {
    Programs programs;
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
    setUniform(programs.lightingProgram, "light.color", Vec3{255.0f, 255.0f, 255.0f});
    setUniform(programs.lightingProgram, "light.direction", Vec3{1.0f, -1.0f, 0.0f});
}

}  // namespace velmora
