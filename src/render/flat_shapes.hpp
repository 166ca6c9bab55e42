// Flat shapes of the editor's overlays: outlines, lines and fans in one colour with alpha.
#pragma once

#include <span>

#include "render/gl.hpp"
#include "world/math.hpp"

namespace velmora {

// Draws the points with the primitive (GL_LINES, GL_LINE_LOOP, GL_TRIANGLES, ...) in the
// HUD's flat program, in virtual-screen units.
void drawFlat(GLuint program, std::span<const Vec2> points, GLenum primitive, Vec4 color);

// The outline of a circle, as a loop of segments.
void drawRing(GLuint program, Vec2 centre, float radius, Vec4 color);

}  // namespace velmora
