// Building the eight shader programs from the GLSL files in "shaders/".
#pragma once

#include <string>

#include "render/gl.hpp"

namespace velmora {

// Reads "shaders/<vertexName>.vsh" and "shaders/<fragmentName>.fsh" from the working
// directory, compiles and links them, and reports every failure on standard output. The
// program is returned (even when it failed) and left current, with its "projection" set.
GLuint createShaderProgram(const std::string& vertexName, const std::string& fragmentName);

struct Programs {
    GLuint simpleProgram = 0;
    GLuint lightingProgram = 0;
    GLuint gravFieldProgram = 0;
    GLuint atmosphereProgram = 0;
    GLuint gradientProgram = 0;
    GLuint fieldViewProgram = 0;
    GLuint textProgram = 0;
    GLuint guiProgram = 0;
};

// The eight programs, built in this order; the last one (the HUD's) stays current.
Programs buildPrograms();

// The light of the lit program, set once for the whole run: "light.color" (255, 255, 255)
// and "light.direction" (1, -1, 0).
void setLight(const Programs& programs);

}  // namespace velmora
