// Discs of bodies and the HUD's flat rectangles.
#pragma once

#include "render/gl.hpp"
#include "world/point_mass.hpp"

namespace velmora {

// The unit circle scaled to radius round the body's position, at depth. Sets "model"
// only: the caller sets "color" on the program first where the program takes one.
void drawCircle(const PointMass& body, GLuint program, float radius, float depth);

// A filled rectangle from its lower-left corner (x, y), at depth 0, in color (alpha last).
void drawRect(GLuint program, float x, float y, float width, float height, Vec4 color);

}  // namespace velmora
