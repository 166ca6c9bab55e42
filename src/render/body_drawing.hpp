// How the ship, a fired box, the trajectory preview and the target marker draw themselves.
// Each is drawn with the flat-colour program.
#pragma once

#include "render/gl.hpp"
#include "render/trail_drawing.hpp"
#include "world/box.hpp"
#include "world/space_ship.hpp"
#include "world/target_marker.hpp"
#include "world/trajectory.hpp"

namespace velmora {

// A 40-unit grey dart, nose along the heading, at depth 0.5.
void draw(const SpaceShip& ship, GLuint program);
// The ship's dart in a faint colour (violet unless given; 0 to 255 a channel), a little
// behind the ship: a ghost of a kept flight.
void drawGhostShip(Vec2 position, float heading, GLuint program, Vec3 color = ghostShipColor);
// A brown 10 x 7.5 box turned by its spin, at depth 0.5; a stuck box is not drawn.
void draw(const Box& box, GLuint program);
// Green dashes from the second recorded point on, at depth -0.25.
void draw(const Trajectory& trajectory, GLuint program);
// A grey pole standing on the target planet's rim and a red flag on it, at depth 0.
void draw(const TargetMarker& marker, GLuint program);

}  // namespace velmora
