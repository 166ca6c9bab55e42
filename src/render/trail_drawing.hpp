// The faint path of the last finished flight, under the trajectory preview.
#pragma once

#include <span>

#include "render/gl.hpp"
#include "world/math.hpp"

namespace velmora {

// A dim unbroken line through the points, in the flat-colour program, at a depth behind
// the trajectory preview and in front of the stars. Fewer than two points draw nothing.
void drawTrail(std::span<const Vec2> points, GLuint program);

}  // namespace velmora
