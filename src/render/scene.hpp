// The frame drawing: every body and overlay of the game, in a fixed order, once a frame.
#pragma once

#include <span>

#include "render/programs.hpp"
#include "render/star_field.hpp"
#include "rules/game.hpp"

namespace velmora {

// Clears the frame and draws the stars, picked influence discs, trajectory, ship, target
// marker, point-mass discs, planets, moons, black holes, boxes, mark discs and, when shown,
// the centre of mass and the field view (sampled afresh from the level's registry).
// A trail, when given, is the path of the last finished flight, drawn under the preview.
void drawScene(const Programs& programs, Game& game, const StarField& stars, const Clock& clock,
               std::span<const Vec2> trail = {});

}  // namespace velmora
