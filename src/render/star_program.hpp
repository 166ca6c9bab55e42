// The program that draws the whole star field in one instanced draw.
#pragma once

#include "render/gl.hpp"

namespace velmora {

// Links shaders/vStars.vsh with the stars' own fragment shader, shaders/fGradient.fsh, its
// "color" uniform turned into a flat input fed per star. Returns 0, silently, when that
// cannot be done (a file missing, no such uniform in the fragment shader, a compile or
// link failure): the stars are then drawn one by one with the gradient program, which
// reports its own failures. Leaves the new program current, with its "projection" set.
GLuint buildStarProgram();

}  // namespace velmora
