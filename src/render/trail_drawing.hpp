// The faint path of the last finished flight, under the trajectory preview.
#pragma once

#include <span>

#include "render/gl.hpp"
#include "world/math.hpp"

namespace velmora {

// A dim unbroken line through the points, in the flat-colour program, at a depth behind
// the trajectory preview and in front of the stars. Fewer than two points draw nothing.
void drawTrail(std::span<const Vec2> points, GLuint program);
// The same in another colour (0 to 255 a channel), at the same depth.
void drawTrail(std::span<const Vec2> points, GLuint program, Vec3 color);

// A ghost's path: dimmer than the ship it follows, and of another hue than the last
// flight's trail.
inline constexpr Vec3 ghostTrailColor{78.0f, 62.0f, 112.0f};
// The ghost's ship itself.
inline constexpr Vec3 ghostShipColor{118.0f, 96.0f, 168.0f};

}  // namespace velmora
