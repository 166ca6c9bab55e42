/*
 * Finds a colour by exact comparison; adding n before the modulo lets entry 0 step back to the
 * last.
 */
#include "editor/palette.hpp"

namespace velmora {

Vec3 nextPaletteColor(Vec3 color, bool backwards) {
    const std::size_t n = bodyPalette.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (bodyPalette[i] == color)
            return bodyPalette[backwards ? (i + n - 1) % n : (i + 1) % n];
    }
    return bodyPalette[0];
}

}  // namespace velmora
