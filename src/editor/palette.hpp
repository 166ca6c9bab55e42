// The colours offered for planets and moons: each reads well against the game's dark
// background and apart from the black holes, the ship and the HUD's text.
#pragma once

#include <array>
#include <cstddef>

#include "world/math.hpp"

namespace velmora {

inline constexpr std::array<Vec3, 10> bodyPalette{{
    {0.36f, 0.50f, 0.82f},  // blue
    {0.93f, 0.66f, 0.34f},  // amber
    {0.55f, 0.80f, 0.40f},  // green
    {0.90f, 0.45f, 0.45f},  // coral
    {0.72f, 0.58f, 0.90f},  // lilac
    {0.40f, 0.78f, 0.78f},  // teal
    {0.95f, 0.85f, 0.45f},  // sand
    {0.75f, 0.75f, 0.70f},  // grey
    {0.88f, 0.55f, 0.75f},  // rose
    {0.60f, 0.68f, 0.50f},  // olive
}};

// The palette entry after `color` (the first when `color` is not in the palette), or
// before it when `backwards`.
Vec3 nextPaletteColor(Vec3 color, bool backwards = false);

}  // namespace velmora
