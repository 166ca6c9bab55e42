// The centre-of-mass marker: a yellow glowing disc over every body.
#pragma once

#include "render/gl.hpp"
#include "world/center_of_mass.hpp"

namespace velmora {

// Radius 10 at depth 0.7, with the gradient program.
void drawMarker(const CenterOfMass& marker, GLuint program);

}  // namespace velmora
