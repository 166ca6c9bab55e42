// The discs a text keeps clear of: each body of a level as it is drawn, so that a label
// moves, or a line gets a backing, where a body would stand under it.
#pragma once

#include <span>
#include <vector>

#include "rules/hud_boxes.hpp"
#include "world/level.hpp"

namespace velmora {

struct BodyDisc {
    float x = 0.0f;
    float y = 0.0f;
    float radius = 0.0f;
};

// Planets and moons with their mark discs (1.1 radii), the target with the reach of its
// flag, black holes with their glow. Unseen masses are not among them: they show only as a
// faint haze.
std::vector<BodyDisc> bodyDiscs(const Level& level);

bool overlapsAnyDisc(const Rect& box, std::span<const BodyDisc> discs);

}  // namespace velmora
