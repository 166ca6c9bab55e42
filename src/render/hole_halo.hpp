// The glow round a black hole, drawn under its photon ring and its core.
#pragma once

#include "world/black_hole.hpp"

namespace velmora {

// The halo's outer radius for a hole of the given radius: a few units of glow even round
// the smallest hole, about twice the hole's size round a large one.
float haloRadius(float holeRadius);

// Draws the halo with its own program (shaders/vDefault.vsh and shaders/fHalo.fsh, built
// on first use); draws nothing when that program cannot be built.
void drawHalo(const BlackHole& hole);

}  // namespace velmora
