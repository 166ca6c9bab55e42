// The twinkling star field behind the scene.
#pragma once

#include <vector>

#include "render/gl.hpp"
#include "rules/game.hpp"
#include "world/math.hpp"

namespace velmora {

struct Star {
    Vec2 position{0.0f, 0.0f};
    // The random jitter within the star's grid cell, each part from -1 to 0.999.
    Vec2 offset{0.0f, 0.0f};
    float offsetLength = 0.0f;
    // Base brightness (dx + dy + 2) / 4, from 0 to 1.
    float shade = 0.0f;
};

using StarField = std::vector<Star>;

// One star per cell of a (16 x density) by (9 x density) grid over the screen, jittered by
// up to 100 units; stars of the first column and row that fall off the screen are dropped.
// Seeds the C library's generator with the whole seconds of time. A density whose grid
// step would be 0 (0, or above 80) gives an empty field.
StarField generateStars(unsigned density, double time);

// One small fan per star at depth -0.9, pulsing with a fresh reading of the clock. All
// stars go in one instanced draw through the stars' own program (see buildStarProgram),
// with the picture of drawStarsOneByOne to the bit; program, the gradient program, draws
// them one by one when that program cannot be built.
void drawStars(const StarField& stars, GLuint program, const Clock& clock);

// One draw per star with the gradient program, its "color" and "model" set per star: the
// reference the instanced draw is measured and proven against.
void drawStarsOneByOne(const StarField& stars, GLuint program, const Clock& clock);

}  // namespace velmora
