// The program that draws the field view from a texture of the grid's samples.
#pragma once

#include <string>

#include "render/gl.hpp"

namespace velmora {

// Links shaders/vFieldGrid.vsh with the field view's own colour code, shaders/fInColor.fsh,
// whose input weights are then read per pixel from the samples by shaders/fFieldSamples.fsh.
// Returns 0, silently, when that cannot be done (a file missing, the colour code not in the
// expected form, a compile or link failure): the view is then drawn from its mesh with the
// field view program, which reports its own failures. Leaves the new program current, with
// its "projection" set and its sampler on texture unit fieldSamplesUnit.
GLuint buildFieldSamplesProgram();

// The same with the given colour code in place of the file's.
GLuint buildFieldSamplesProgram(std::string colourSource);

// Texture unit of the samples, apart from the glyphs' unit 0.
inline constexpr GLint fieldSamplesUnit = 1;

}  // namespace velmora
