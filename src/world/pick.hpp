// Picking a planet, moon or black hole with the mouse.
#pragma once

#include <cstdint>

#include "world/level.hpp"

namespace velmora {

// Indices into the level's lists, -1 for none; at most one is not -1.
struct Selection {
    std::int32_t selectedPlanet = -1;
    std::int32_t selectedMoon = -1;
    std::int32_t selectedBlackHole = -1;
};

// clickX from the left edge, clickY from the top edge, in virtual-screen units. Planets
// win over moons, moons over black holes, the first of a kind over later ones; clicking
// the selected body again deselects it.
void pickBody(const Level& level, double clickX, double clickY, Selection& selection);

// The body after the selected one, in the pick's order (planets, moons, black holes); after
// the last, none, then the first again: every disc can be seen without a mouse.
void selectNextBody(const Level& level, Selection& selection);

}  // namespace velmora
